/*
 * Holds scene builders by name and turns load requests into built scenes at the end of a later
 * frame. LoadSceneAsync only queues an operation with the current frame number; FinishDueLoads,
 * called from Player::Step, clears the old objects, runs the builder and completes the operation.
 * Loads due together run in request order, each replacing the one before.
 */
#include "engine/core/SceneCatalog.h"

#include "engine/core/CatchAndLog.h"
#include "engine/core/Log.h"
#include "engine/core/Player.h"

namespace engine {

SceneCatalog& SceneCatalog::Instance() { return Player::Instance().Scenes(); }

void SceneCatalog::RegisterScene(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

void SceneCatalog::UnregisterScene(const std::string& name) { builders_.erase(name); }

bool SceneCatalog::HasScene(const std::string& name) const { return builders_.count(name) > 0; }

std::vector<std::string> SceneCatalog::SceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders_) names.push_back(name);
    return names;
}

std::shared_ptr<SceneLoadOperation> SceneCatalog::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>(name);
    pending_.push_back({op, Player::Instance().FrameCount()});
    return op;
}

void SceneCatalog::FinishDueLoads(int64_t frame) {
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // A request made during frame 5 stays queued at the end of frame 5 and is taken at the end
        // of frame 6.
        if (it->requestedFrame < frame) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // The due loads were moved out first because builders and callbacks may request loads, which
    // changes pending_.
    for (auto& p : due) {
        const std::string& name = p.op->SceneName();
        auto it = builders_.find(name);
        if (it == builders_.end()) {
            Log::Error("Scene '" + name + "' cannot be loaded: no scene of that name is registered");
            CatchAndLog([&] { p.op->Complete(false); }, "a scene load's completion");
            continue;
        }
        // A copy, since a destruction hook or the builder itself may unregister or replace this
        // scene meanwhile.
        Builder builder = it->second;
        Player::Instance().DestroyNonSurvivors();
        active_ = name;
        // A failing builder leaves what it made so far; its load fails.
        const bool built = CatchAndLog(builder, [&] { return "the builder of scene '" + name + "'"; });
        CatchAndLog([&] { p.op->Complete(built); }, "a scene load's completion");
    }
}

}  // namespace engine
