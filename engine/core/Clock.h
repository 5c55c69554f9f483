#pragma once
#include <functional>

namespace engine {

// Source of real time in seconds. The player uses the real clock; tests use the
// manual clock so no test waits for time to pass.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;
    // Work for a wait: it blocks for at most the seconds it is given and says whether
    // it did (false: nothing to wait on, sleep instead).
    using IdleWork = std::function<bool(double seconds)>;

    // Paces the loop: waits until the given clock time, spending the wait in idle when
    // given (the manual clock returns at once and never runs idle).
    virtual void WaitUntil(double time, const IdleWork& idle) = 0;
};

}  // namespace engine
