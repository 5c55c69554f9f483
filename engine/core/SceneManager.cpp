#include "engine/core/SceneManager.h"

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
        if (it == builders_.end()) {
            Log::Error("Scene '" + name + "' couldn't be loaded because it is not known to the player.");
            p.op->Complete(false);
            continue;
        }
        Builder builder = it->second;
        Player::Instance().DestroyNonSurvivors();
        active_ = name;
        builder();
        p.op->Complete(true);
    }
}

}  // namespace engine
