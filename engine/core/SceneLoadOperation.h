#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// The handle of an asynchronous scene load; a task can wait on it.
class SceneLoadOperation {
public:
    explicit SceneLoadOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    const std::string& SceneName() const { return sceneName_; }
    bool IsDone() const { return done_; }
    bool Succeeded() const { return succeeded_; }
    bool StillRunning() const { return !done_; }
    float Progress() const { return done_ ? 1.f : 0.f; }
    // Runs when the load completes (at once when it already has).
    void OnCompleted(std::function<void(SceneLoadOperation&)> callback);

    void Complete(bool succeeded);

private:
    std::string sceneName_;
    bool done_ = false;
    bool succeeded_ = false;
    std::vector<std::function<void(SceneLoadOperation&)>> callbacks_;
};

}  // namespace engine
