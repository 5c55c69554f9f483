#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneLoadOperation.h"

namespace engine {

// Scenes by name: a builder makes a scene's objects. Loads are single-mode: every
// object not marked to survive is replaced.
class SceneCatalog {
public:
    using Builder = std::function<void()>;

    static SceneCatalog& Instance();

    void RegisterScene(const std::string& name, Builder builder);
    void UnregisterScene(const std::string& name);
    bool HasScene(const std::string& name) const;
    // The registered names, in name order.
    std::vector<std::string> SceneNames() const;

    // Completes in a later frame; an unknown scene fails with an error line.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
    const std::string& ActiveSceneName() const { return active_; }

    // Called by the player at the end of a frame.
    void FinishDueLoads(int64_t frame);

private:
    struct Pending {
        std::shared_ptr<SceneLoadOperation> op;
        int64_t requestedFrame;
    };
    std::map<std::string, Builder> builders_;
    std::vector<Pending> pending_;
    std::string active_;
};

}  // namespace engine
