#include "engine/core/Task.h"

#include "engine/core/Player.h"

namespace engine {
namespace detail {
double GameTimeNow() { return Player::Instance().Time(); }
double RealTimeNow() { return Player::Instance().RealTime(); }
int64_t FrameNow() { return Player::Instance().FrameCount(); }
}  // namespace detail

void Task::ConditionAwaiter::await_suspend(Handle h) const {
    TaskRunner* runner = h.promise().runner;
    runner->leaf = h;
    runner->ready = ready;
}

void Task::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        // Back to the outer task in the same step, resumed by the runner's loop like
        // every other resumption.
        p.runner->leaf = p.continuation;
        p.runner->ready = nullptr;
        p.runner->resumeAgain = true;
    }
}

std::coroutine_handle<> Task::await_suspend(Handle parent) {
    auto& p = handle_.promise();
    p.runner = parent.promise().runner;
    p.continuation = parent;
    p.runner->leaf = handle_;
    p.runner->ready = nullptr;
    return handle_;
}

void Task::await_resume() const {
    if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
}

}  // namespace engine
