#include "engine/core/TaskRunner.h"

#include <exception>

#include "engine/core/CatchAndLog.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"

namespace engine {

TaskRunner::TaskRunner(Task task, std::weak_ptr<SceneObject> owner, bool hasOwner)
    : task_(std::make_unique<Task>(std::move(task))), owner_(std::move(owner)), hasOwner_(hasOwner) {
    if (task_->Valid()) {
        task_->handle_.promise().runner = this;
        leaf = task_->handle_;
    } else {
        done_ = true;
    }
}

TaskRunner::~TaskRunner() = default;

bool TaskRunner::OwnerGone() const {
    if (!hasOwner_) return false;
    auto o = owner_.lock();
    return !o || !o->IsAlive();
}

void TaskRunner::Stop() {
    done_ = true;
    ready = nullptr;
    // A task stopped from inside its own step runs on to its next wait; Resume lets
    // it go then.
    if (running_) return;
    Release();
}

void TaskRunner::Release() {
    task_.reset();  // destroys the coroutine frames and what they hold
    leaf = {};
    ready = nullptr;
}

bool TaskRunner::StepIfDue(int64_t frame) {
    if (done_ || lastStepFrame_ == frame) return false;
    if (OwnerGone()) {
        Stop();
        return false;
    }
    bool due = true;
    // The wait's condition is game code too: a failing one ends the task.
    if (ready && !CatchAndLog([&] { due = ready(); }, "task")) {
        Stop();
        return false;
    }
    if (!due) return false;
    Resume(frame);
    return true;
}

void TaskRunner::StepNow(int64_t frame) {
    if (done_) return;
    Resume(frame);
}

void TaskRunner::Resume(int64_t frame) {
    lastStepFrame_ = frame;
    ready = nullptr;
    // The step may destroy the owner; it stays in memory (with the behaviour whose
    // member the task may be) until the step ends.
    const auto owner = owner_.lock();
    running_ = true;
    do {
        resumeAgain = false;
        leaf.resume();
    } while (resumeAgain && !done_);
    running_ = false;
    if (done_) {  // stopped during the step
        Release();
        return;
    }
    auto& promise = task_->handle_.promise();
    if (task_->handle_.done()) {
        done_ = true;
        if (promise.exception) CatchAndLog([&] { std::rethrow_exception(promise.exception); }, "task");
        task_.reset();
    }
}

}  // namespace engine
