#pragma once
#include "engine/core/Clock.h"

namespace engine {

// A clock that moves only when told to.
class ManualClock : public Clock {
public:
    double Now() const override { return now_; }
    void WaitUntil(double, const IdleWork&) override {}
    void Advance(double seconds) { now_ += seconds; }
    void Set(double now) { now_ = now; }

private:
    double now_ = 0;
};

}  // namespace engine
