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
struct Until {
    template <class F>
    explicit Until(F f) : condition(std::move(f)) {
        // g++ 12 destroys a lambda temporary of a co_await operand twice (a named
        // lambda, other temporaries and by-value parameters are fine), so a condition
        // that owned a shared_ptr or a string would be freed twice. The task's locals
        // live in its frame for the whole wait: capture them by reference. The task
        // test GxxTwelveDestroysALambdaTemporaryOfAWaitTwice shows the fault.
        static_assert(std::is_trivially_destructible_v<F>,
                      "capture by reference or pointer: an owning condition is destroyed twice by g++ 12");
    }
    std::function<bool()> condition;
};

}  // namespace engine
