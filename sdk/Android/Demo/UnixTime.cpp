#include "sdk/Android/Demo/UnixTime.h"

#include <chrono>

namespace pellsdkdemo_nx {

// The system clock counts from 1970-01-01 UTC; the cast drops the remainder.
int64_t UnixTime::Milliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t UnixTime::Seconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace pellsdkdemo_nx
