/*
 * Measures seconds on a steady clock from its own construction, so changes to the system time
 * don't move it.
 */
#pragma once
#include <chrono>
#include <thread>

#include "engine/core/Clock.h"

namespace engine {

class RealClock : public Clock {
public:
    double Now() const override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now() - start_).count();
    }
    void WaitUntil(double time, const IdleWork& idle) override {
        for (;;) {
            const double wait = time - Now();
            if (wait <= 0) return;
            // After a true result the remaining time is measured again; a false one, or no idle
            // work, sleeps off the rest.
            if (!idle || !idle(wait)) {
                std::this_thread::sleep_for(std::chrono::duration<double>(wait));
                return;
            }
        }
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace engine
