#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace engine {

class TaskRunner;

// A scripted component with hooks on creation, start (before its first frame),
// every frame and destruction, named message handlers for send-message, and
// frame-stepped tasks that stop when its object is destroyed.
class Behaviour : public Component {
public:
    using MessageHandler = std::function<void(const std::string&)>;

    ~Behaviour() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    // Starts a task owned by this behaviour's object; its first step runs now.
    std::shared_ptr<TaskRunner> StartTask(Task task);

    // Send-message entry points of this behaviour.
    void RegisterMessage(const std::string& method, MessageHandler handler);
    // Runs the handler for the method; false when this behaviour has none.
    bool ReceiveMessage(const std::string& method, const std::string& value);

protected:
    Behaviour() = default;

    virtual void OnCreate() {}
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnDestroy() {}

private:
    friend class Player;
    void OnAttached() final;
    void OnDestroyed() final;
    void RunStart();
    void RunUpdate();

    bool enabled_ = true;
    bool started_ = false;
    bool destroyed_ = false;
    std::map<std::string, MessageHandler> handlers_;
};

}  // namespace engine
