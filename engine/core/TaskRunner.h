#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class SceneObject;
class Task;

// One running frame-stepped task as the player schedules it: the innermost
// coroutine to resume and the condition its current wait needs.
class TaskRunner {
public:
    TaskRunner(Task task, std::weak_ptr<SceneObject> owner, bool hasOwner);
    ~TaskRunner();
    TaskRunner(const TaskRunner&) = delete;
    TaskRunner& operator=(const TaskRunner&) = delete;

    bool Done() const { return done_; }
    bool StillRunning() const { return !done_; }
    bool OwnerGone() const;
    // True while one of its steps is executing.
    bool Running() const { return running_; }
    // Resumes the innermost coroutine once when its wait is over and it has not
    // stepped in this frame; false when nothing ran.
    bool StepIfDue(int64_t frame);
    // Runs one step now, regardless of the wait (the first step of a task).
    void StepNow(int64_t frame);
    // Ends the task and releases what it holds; from inside its own step, once that
    // step reaches its next wait.
    void Stop();

    // Set by the awaiters of the coroutines this runner drives.
    std::coroutine_handle<> leaf;
    std::function<bool()> ready;
    // Set when a nested task ended and its outer task goes on in the same step.
    bool resumeAgain = false;

private:
    friend class Task;
    void Resume(int64_t frame);
    void Release();

    std::unique_ptr<Task> task_;
    std::weak_ptr<SceneObject> owner_;
    bool hasOwner_;
    bool done_ = false;
    bool running_ = false;
    int64_t lastStepFrame_ = -1;
};

}  // namespace engine
