#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// The activity's user-interface thread of the simulated device: a real second
// thread that runs posted functions in order. It starts on the first post; Stop
// (and the destructor) runs what is queued and joins it; a later post starts it again.
class UiThread {
public:
    UiThread() = default;
    ~UiThread();
    UiThread(const UiThread&) = delete;
    UiThread& operator=(const UiThread&) = delete;

    void Post(std::function<void()> work);
    // Blocks until the queue is empty and nothing runs (not to be called on this thread).
    void WaitIdle();
    // Not to be called on this thread.
    void Stop();

    // Whether the caller is this thread.
    bool IsCurrent() const;
    // How many posted functions have run since the thread was made.
    int CompletedCount() const;

private:
    void Loop();

    std::mutex stopMutex_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> queue_;
    bool running_ = false;  // a function is running right now
    bool started_ = false;
    bool stopping_ = false;
    int completed_ = 0;
    std::thread::id id_;
    std::thread thread_;
};

}  // namespace engine
