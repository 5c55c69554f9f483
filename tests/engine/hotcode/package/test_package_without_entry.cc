// A shared library that is no code package: it exports no entry.
extern "C" __attribute__((visibility("default"))) int NotAnEntry() { return 1; }
