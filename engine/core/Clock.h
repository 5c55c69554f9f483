#pragma once

namespace engine {

// Source of real time in seconds. The player uses the real clock; tests use the
// manual clock so no test waits for time to pass.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;
    // Paces the loop: waits until the given clock time (the manual clock returns at once).
    virtual void WaitUntil(double time) = 0;
};

}  // namespace engine
