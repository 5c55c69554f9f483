#pragma once
#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/TaskRunner.h"
#include "engine/core/Waits.h"

namespace engine {

// Anything that says whether a waiting task must keep waiting.
template <class T>
concept Waitable = requires(const T& t) {
    { t.StillRunning() } -> std::convertible_to<bool>;
};

namespace detail {
double GameTimeNow();
double RealTimeNow();
int64_t FrameNow();
}  // namespace detail

// A frame-stepped task: a coroutine the player resumes at most once a frame when
// its wait is over. Awaiting a nested Task runs it at once and resumes the outer
// task when the nested one has ended.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Suspends the coroutine and tells the runner when to resume it.
    struct ConditionAwaiter {
        std::function<bool()> ready;
        bool await_ready() const { return false; }
        void await_suspend(Handle h) const;
        void await_resume() const noexcept {}
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        TaskRunner* runner = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }

        ConditionAwaiter await_transform(NextFrame) {
            const int64_t frame = detail::FrameNow();
            return {[frame] { return detail::FrameNow() > frame; }};
        }
        ConditionAwaiter await_transform(GameSeconds w) {
            const double end = detail::GameTimeNow() + w.seconds;
            return {[end] { return detail::GameTimeNow() >= end; }};
        }
        ConditionAwaiter await_transform(RealSeconds w) {
            const double end = detail::RealTimeNow() + w.seconds;
            return {[end] { return detail::RealTimeNow() >= end; }};
        }
        auto await_transform(const Until& u) { return WaitWhile([c = u.condition] { return !c(); }); }
        template <Waitable T>
        auto await_transform(T& op) {
            return WaitWhile([&op] { return static_cast<bool>(op.StillRunning()); });
        }
        template <Waitable T>
        auto await_transform(std::shared_ptr<T> op) {
            return WaitWhile([op] { return static_cast<bool>(op->StillRunning()); });
        }
        template <Waitable T>
        auto await_transform(const std::unique_ptr<T>& op) {
            T* p = op.get();
            return WaitWhile([p] { return static_cast<bool>(p->StillRunning()); });
        }
        Task&& await_transform(Task&& nested) { return std::move(nested); }
        Task& await_transform(Task& nested) { return nested; }

    private:
        struct WaitWhileAwaiter {
            std::function<bool()> stillRunning;
            bool await_ready() const { return !stillRunning(); }
            void await_suspend(Handle h) const {
                ConditionAwaiter{[k = stillRunning] { return !k(); }}.await_suspend(h);
            }
            void await_resume() const noexcept {}
        };
        static WaitWhileAwaiter WaitWhile(std::function<bool()> stillRunning) { return {std::move(stillRunning)}; }
    };

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }

    // Awaiting a nested task.
    bool await_ready() const { return Done(); }
    std::coroutine_handle<> await_suspend(Handle parent);
    void await_resume() const;

private:
    friend class TaskRunner;
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

}  // namespace engine
