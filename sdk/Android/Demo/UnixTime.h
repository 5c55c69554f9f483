#pragma once
#include <cstdint>
#include <string>

namespace pellsdkdemo_nx {

// The current time as whole milliseconds or seconds since 1970-01-01 00:00 UTC,
// each call a reading of its own.
class UnixTime {
public:
    UnixTime() = delete;

    static int64_t Milliseconds();
    static int64_t Seconds();
    // The same numbers as decimal text.
    static std::string MillisecondsText() { return std::to_string(Milliseconds()); }
    static std::string SecondsText() { return std::to_string(Seconds()); }
};

}  // namespace pellsdkdemo_nx
