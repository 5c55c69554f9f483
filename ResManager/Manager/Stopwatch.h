#pragma once
#include <cstdint>

namespace ResModule {

// Measures elapsed time on the player's clock (the manual clock in tests), or on
// the steady clock when no player exists. Made stopped.
class Stopwatch {
public:
    void Start();
    void Stop();
    void Reset();
    // Reset, then Start.
    void Restart();
    bool IsRunning() const { return running_; }
    double ElapsedSeconds() const;
    // Whole milliseconds, rounded down.
    int64_t ElapsedMilliseconds() const;

private:
    static double Now();

    bool running_ = false;
    double startedAt_ = 0;
    double elapsed_ = 0;  // of the runs before the current one
};

}  // namespace ResModule
