#pragma once
#include <cstdint>
#include <string>

namespace ResModule {

// How far the start-up got, kept in the preferences: the progress flags and the
// timing records of the start-up stopwatch, written by the launcher and the
// hot-code bootstrap alike.
class StartupRecords {
public:
    static constexpr const char* ProgressKey = "EnterGameProgressValue";
    static constexpr int PreInitDone = 1;
    static constexpr int ClientConfigRead = 2;
    static constexpr int BootstrapStarted = 4;
    static constexpr int BootstrapEnded = 8;

    static void ResetProgress();
    // Reads the flags (0 when absent), ORs the flag in and writes them back, unsaved;
    // the save of the next timing record stores them.
    static void AddProgressFlag(int flag);
    // The elapsed whole milliseconds as decimal text under the key, then a save.
    static void WriteTiming(const std::string& key, int64_t elapsedMilliseconds);
};

}  // namespace ResModule
