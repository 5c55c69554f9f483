/*
 * Runs a behaviour's life cycle: attaching calls OnCreate and queues the start with the player,
 * and the started, destroyed and enabled flags then decide which hooks may run.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Player.h"
#include "engine/core/SceneObject.h"

namespace engine {

Behaviour::~Behaviour() {
    // The player was handed a raw pointer in OnAttached, so it must drop it here.
    if (Player::Exists()) Player::Instance().ForgetBehaviour(this);
}

std::shared_ptr<TaskRunner> Behaviour::StartTask(Task task) {
    return Player::Instance().StartTask(std::move(task), &Object());
}

void Behaviour::RegisterMessage(const std::string& method, MessageHandler handler) {
    handlers_[method] = std::move(handler);
}

bool Behaviour::ReceiveMessage(const std::string& method, const std::string& value) {
    auto it = handlers_.find(method);
    if (it == handlers_.end()) return false;
    auto handler = it->second;  // a handler may re-register itself
    handler(value);
    return true;
}

void Behaviour::OnAttached() {
    OnCreate();
    Player::Instance().QueueStart(this);
}

void Behaviour::OnDestroyed() {
    if (destroyed_) return;
    // Set before the hook, so a nested call cannot run OnDestroy twice.
    destroyed_ = true;
    OnDestroy();
}

void Behaviour::RunStart() {
    if (started_ || destroyed_) return;
    started_ = true;
    OnStart();
}

void Behaviour::RunUpdate() {
    // Disabling stops frames only; RunStart does not look at enabled_.
    if (!started_ || destroyed_ || !enabled_) return;
    OnFrame();
}

}  // namespace engine
