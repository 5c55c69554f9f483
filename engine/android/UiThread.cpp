#include "engine/android/UiThread.h"

#include <stdexcept>
#include <string>

#include "engine/core/CatchAndLog.h"

namespace engine {

UiThread::UiThread() : state_(std::make_shared<State>()) {}

UiThread::~UiThread() {
    if (IsCurrent()) {
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
        thread_.detach();
        return;
    }
    CatchAndLog([this] { Stop(); }, "stopping the UI thread");
    if (thread_.joinable()) thread_.detach();  // a failed stop: never end the process here
}

void UiThread::StartLocked() {
    state_->started = true;
    thread_ = std::thread([state = state_] { Loop(*state); });
    state_->id = thread_.get_id();
}

void UiThread::Post(std::function<void()> work) {
    std::lock_guard lock(state_->mutex);
    state_->queue.push_back(std::move(work));
    if (!state_->started) StartLocked();
    state_->wake.notify_one();
}

void UiThread::WaitIdle() {
    std::unique_lock lock(state_->mutex);
    if (state_->started && state_->id == std::this_thread::get_id())
        throw std::logic_error("UiThread::WaitIdle called on the UI thread");
    state_->idle.wait(lock, [this] { return state_->queue.empty() && !state_->running; });
}

void UiThread::Stop() {
    std::lock_guard stopLock(stopMutex_);
    State& s = *state_;
    for (;;) {
        {
            std::lock_guard lock(s.mutex);
            if (!s.started) return;
            if (s.id == std::this_thread::get_id()) throw std::logic_error("UiThread::Stop called on the UI thread");
            s.stopping = true;
        }
        s.wake.notify_one();
        thread_.join();
        std::lock_guard lock(s.mutex);
        s.started = false;
        s.id = {};
        if (s.queue.empty()) {
            s.stopping = false;
            return;
        }
        // Posted while the loop was ending: run it too before stopping.
        StartLocked();
    }
}

bool UiThread::IsCurrent() const {
    std::lock_guard lock(state_->mutex);
    return state_->id == std::this_thread::get_id();
}

int UiThread::CompletedCount() const {
    std::lock_guard lock(state_->mutex);
    return state_->completed;
}

void UiThread::Loop(State& s) {
    std::unique_lock lock(s.mutex);
    for (;;) {
        s.wake.wait(lock, [&s] { return s.stopping || !s.queue.empty(); });
        if (s.queue.empty()) break;  // stopping, and everything queued has run
        auto work = std::move(s.queue.front());
        s.queue.pop_front();
        s.running = true;
        lock.unlock();
        if (work) CatchAndLog(work, "work on the UI thread");
        lock.lock();
        s.running = false;
        ++s.completed;
        s.idle.notify_all();
    }
}

}  // namespace engine
