/*
 * Runs queued jobs one after another on a single worker thread. Start puts a job in the queue and
 * wakes the worker, Work takes jobs from the front and marks them Done, and Cancel removes a
 * waiting job or blocks until a running one ends. One mutex guards the queue, the stop flag and
 * the state changes; it is released while a job or onDone_ runs, so Start and Cancel stay usable.
 */
#include "engine/http/DownloadFinisher.h"

#include <algorithm>
#include <utility>

namespace engine {

DownloadFinisher::DownloadFinisher(std::function<void()> onDone) : onDone_(std::move(onDone)) {
    thread_ = std::thread([this] { Work(); });
}

DownloadFinisher::~DownloadFinisher() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

std::shared_ptr<DownloadFinisher::Job> DownloadFinisher::Start(std::function<bool()> work, Urgency urgency) {
    auto job = std::make_shared<Job>(Key{}, std::move(work), urgency);
    {
        std::lock_guard lock(mutex_);
        // After the urgent jobs already waiting, before the others.
        auto at = queue_.end();
        // With urgent A and background B and C waiting, an urgent D goes between A and B; a
        // background D would go after C.
        if (urgency == Urgency::Urgent)
            at = std::find_if(queue_.begin(), queue_.end(), [](const auto& j) { return j->urgency_ != Urgency::Urgent; });
        queue_.insert(at, job);
    }
    wake_.notify_one();
    return job;
}

void DownloadFinisher::Cancel(Job& job) {
    std::unique_lock lock(mutex_);
    // A job dropped here stays Queued for good, so its Done never turns true.
    if (job.state_ == Job::State::Queued) {
        queue_.erase(std::remove_if(queue_.begin(), queue_.end(), [&](const auto& j) { return j.get() == &job; }),
                     queue_.end());
        return;
    }
    finished_.wait(lock, [&] { return job.state_ != Job::State::Running; });
}

void DownloadFinisher::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, with nothing left
        const std::shared_ptr<Job> job = std::move(queue_.front());
        queue_.pop_front();
        job->state_ = Job::State::Running;
        lock.unlock();
        const bool ok = job->work_();
        lock.lock();
        // Written before the release store below: whoever sees Done through the acquire load also
        // sees this plain bool.
        job->succeeded_ = ok;
        job->state_.store(Job::State::Done, std::memory_order_release);
        finished_.notify_all();
        if (onDone_) {
            lock.unlock();
            onDone_();
            lock.lock();
        }
    }
}

}  // namespace engine
