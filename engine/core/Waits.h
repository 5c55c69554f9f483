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
        // lambda and other temporaries are fine), so a condition that owned a
        // shared_ptr or a string would be freed twice. The task's locals live in its
        // frame for the whole wait: capture them by reference. To see the fault, with
        // C counting its live copies and Wait(F) giving an awaiter that is ready:
        //     Task Run() { co_await Wait([c = C()] { return false; }); }
        // leaves the count at -1 under g++ 12 and at 0 under clang.
        static_assert(std::is_trivially_destructible_v<F>,
                      "capture by reference or pointer: an owning condition is destroyed twice by g++ 12");
    }
    std::function<bool()> condition;
};

}  // namespace engine
