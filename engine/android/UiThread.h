#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

// The activity's user-interface thread of the simulated device: a real second
// thread that runs posted functions in order. It starts on the first post; Stop
// (and the destructor) runs what is queued and joins it; a later post starts it again.
class UiThread {
public:
    UiThread();
    // Never throws. Destroyed by its own work, it cannot join: the thread then runs
    // what is queued and ends by itself.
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
    // What the thread uses: shared, so that it outlives this object when it must.
    struct State {
        mutable std::mutex mutex;
        std::condition_variable wake;
        std::condition_variable idle;
        std::deque<std::function<void()>> queue;
        bool running = false;  // a function is running right now
        bool started = false;
        bool stopping = false;
        int completed = 0;
        std::thread::id id;
    };
    static void Loop(State& state);
    // With the state's mutex held.
    void StartLocked();

    std::mutex stopMutex_;
    std::shared_ptr<State> state_;
    std::thread thread_;
};

}  // namespace engine
