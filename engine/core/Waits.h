#pragma once
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

// Things a frame-stepped task can wait on (co_await). Besides these, a task can
// wait on any object with `bool StillRunning() const` and on a nested Task.

// Resumes in the next frame.
struct NextFrame {};

// Resumes once this many seconds of game time (scaled by the time scale) have passed.
struct GameSeconds {
    double seconds;
};

// Resumes once this many seconds of real time have passed.
struct RealSeconds {
    double seconds;
};

// Resumes in the first frame (or at once) in which the condition holds.
// The condition must be trivially destructible (capture references or pointers):
// g++ 12 destroys a lambda temporary in a co_await operand twice, so a condition
// that owned a shared_ptr or a string would be freed twice. Locals of the task
// live in its frame for the whole wait, so capturing them by reference is safe.
struct Until {
    template <class F>
    explicit Until(F f) : condition(std::move(f)) {
        static_assert(std::is_trivially_destructible_v<F>,
                      "capture by reference or pointer: an owning condition is destroyed twice by g++ 12");
    }
    std::function<bool()> condition;
};

}  // namespace engine
