#include "engine/android/UiThread.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace engine {

UiThread::~UiThread() { Stop(); }

void UiThread::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
    if (!started_) {
        started_ = true;
        thread_ = std::thread([this] { Loop(); });
        id_ = thread_.get_id();
    }
    wake_.notify_one();
}

void UiThread::WaitIdle() {
    std::unique_lock lock(mutex_);
    if (started_ && id_ == std::this_thread::get_id())
        throw std::logic_error("UiThread::WaitIdle called on the UI thread");
    idle_.wait(lock, [this] { return queue_.empty() && !running_; });
}

void UiThread::Stop() {
    std::lock_guard stopLock(stopMutex_);
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (!started_) return;
            if (id_ == std::this_thread::get_id()) throw std::logic_error("UiThread::Stop called on the UI thread");
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
        std::lock_guard lock(mutex_);
        started_ = false;
        id_ = {};
        if (queue_.empty()) {
            stopping_ = false;
            return;
        }
        // Posted while the loop was ending: run it too before stopping.
        started_ = true;
        thread_ = std::thread([this] { Loop(); });
        id_ = thread_.get_id();
    }
}

bool UiThread::IsCurrent() const {
    std::lock_guard lock(mutex_);
    return id_ == std::this_thread::get_id();
}

int UiThread::CompletedCount() const {
    std::lock_guard lock(mutex_);
    return completed_;
}

void UiThread::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) break;  // stopping, and everything queued has run
        auto work = std::move(queue_.front());
        queue_.pop_front();
        running_ = true;
        lock.unlock();
        try {
            if (work) work();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception on the UI thread: ") + e.what());
        } catch (...) {
            Log::Error("Exception on the UI thread: unknown error");
        }
        lock.lock();
        running_ = false;
        ++completed_;
        idle_.notify_all();
    }
}

}  // namespace engine
