#pragma once
#include <functional>
#include <vector>

namespace engine {

// The handle of an asynchronous engine operation: done in a later frame, waited
// on by frame-stepped tasks (StillRunning), with completion callbacks.
class AsyncOperation {
public:
    AsyncOperation() = default;
    virtual ~AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    bool IsDone() const { return done_; }
    bool StillRunning() const { return !done_; }
    float Progress() const { return done_ ? 1.f : 0.f; }
    // Runs when the operation completes, in the order added; at once when it has.
    void OnCompleted(std::function<void()> callback);

protected:
    // Marks the operation done, then runs the callbacks.
    void Finish();

private:
    bool done_ = false;
    std::vector<std::function<void()>> callbacks_;
};

}  // namespace engine
