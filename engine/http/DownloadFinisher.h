#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

// Puts downloaded files in place (flush, fsync, rename) on a thread of its own: for a
// large file that takes tens of milliseconds, which must stall neither the frame nor
// the transfers that still run. The main thread only starts jobs and looks at them.
// One job runs at a time: concurrent flushes of large files slowed the transfers
// still running more than they gained (measured with bench/compare). A commit, which
// a request waits for, goes before the syncs of files still on their way.
class DownloadFinisher {
    // Only the finisher makes jobs.
    struct Key {
        explicit Key() = default;
    };

public:
    // Urgent jobs run in the order they came, before any background job that waits.
    enum class Urgency { Urgent, Background };

    class Job {
    public:
        Job(Key, std::function<bool()> work, Urgency urgency) : work_(std::move(work)), urgency_(urgency) {}
        // True once the file is in place or its finishing failed.
        bool Done() const { return state_.load(std::memory_order_acquire) == State::Done; }
        // Meaningful once Done: what the work returned (for a file: whether it is in place).
        bool Succeeded() const { return succeeded_; }

    private:
        friend class DownloadFinisher;
        enum class State { Queued, Running, Done };
        std::function<bool()> work_;
        Urgency urgency_;
        // Changed under the finisher's mutex; read by Done without it.
        std::atomic<State> state_{State::Queued};
        bool succeeded_ = false;
    };

    // onDone runs on a finisher thread after each job (to wake a waiting main thread).
    explicit DownloadFinisher(std::function<void()> onDone = {});
    // Finishes the jobs already started, then joins its thread.
    ~DownloadFinisher();
    DownloadFinisher(const DownloadFinisher&) = delete;
    DownloadFinisher& operator=(const DownloadFinisher&) = delete;

    // Runs work (a file's commit, or a sync of what arrived so far) on a finisher thread;
    // what it works on must not be touched until the job is done.
    std::shared_ptr<Job> Start(std::function<bool()> work, Urgency urgency = Urgency::Urgent);
    // Drops a job that has not begun, or waits for one that runs; after this what it
    // worked on is the caller's again.
    void Cancel(Job& job);

private:
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::deque<std::shared_ptr<Job>> queue_;
    std::function<void()> onDone_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
