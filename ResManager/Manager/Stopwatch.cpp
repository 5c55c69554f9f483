#include "ResManager/Manager/Stopwatch.h"

#include <chrono>
#include <cmath>

#include "engine/core/Player.h"

namespace ResModule {

double Stopwatch::Now() {
    if (engine::Player::Exists()) return engine::Player::Instance().GetClock().Now();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Stopwatch::Start() {
    if (running_) return;
    running_ = true;
    startedAt_ = Now();
}

void Stopwatch::Stop() {
    if (!running_) return;
    elapsed_ += Now() - startedAt_;
    running_ = false;
}

void Stopwatch::Reset() {
    running_ = false;
    elapsed_ = 0;
}

void Stopwatch::Restart() {
    Reset();
    Start();
}

double Stopwatch::ElapsedSeconds() const {
    const double total = elapsed_ + (running_ ? Now() - startedAt_ : 0.0);
    return total < 0 ? 0 : total;
}

int64_t Stopwatch::ElapsedMilliseconds() const {
    return static_cast<int64_t>(std::floor(ElapsedSeconds() * 1000.0 + 1e-6));
}

}  // namespace ResModule
