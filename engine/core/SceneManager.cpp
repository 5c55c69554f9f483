/*
 * Queues scene loads and carries them out in FinishDueLoads, once the frame number has passed the
 * one recorded with the request. For a registered name it destroys the root objects that don't
 * survive, makes the name active and runs the builder. The operation is completed last, so its
 * callbacks see what the builder made.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/CatchAndLog.h"
#include "engine/core/Log.h"
#include "engine/core/Player.h"

namespace engine {

SceneManager& SceneManager::Instance() { return Player::Instance().Scenes(); }

void SceneManager::RegisterScene(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

void SceneManager::UnregisterScene(const std::string& name) { builders_.erase(name); }

bool SceneManager::HasScene(const std::string& name) const { return builders_.count(name) > 0; }

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>(name);
    pending_.push_back({op, Player::Instance().FrameCount()});
    return op;
}

void SceneManager::FinishDueLoads(int64_t frame) {
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->requestedFrame < frame) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& p : due) {
        const std::string& name = p.op->SceneName();
        auto it = builders_.find(name);
        // An unknown name fails before anything is destroyed, so the current objects and active
        // name stay.
        if (it == builders_.end()) {
            Log::Error("Scene '" + name + "' cannot be loaded: no scene of that name is registered");
            CatchAndLog([&] { p.op->Complete(false); }, "a scene load's completion");
            continue;
        }
        Builder builder = it->second;
        // Must come before the builder, or the objects it creates could be destroyed too.
        Player::Instance().DestroyNonSurvivors();
        // Stays set even when the builder fails.
        active_ = name;
        // A failing builder leaves what it made so far; its load fails.
        const bool built = CatchAndLog(builder, [&] { return "the builder of scene '" + name + "'"; });
        CatchAndLog([&] { p.op->Complete(built); }, "a scene load's completion");
    }
}

}  // namespace engine
