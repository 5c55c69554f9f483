#pragma once
#include <functional>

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
    std::function<bool()> condition;
};

}  // namespace engine
