#pragma once
#include <string>
#include <vector>

#include "engine/bundle/Asset.h"
#include "engine/bundle/TemplateObject.h"

namespace engine {

// A scene stored in a bundle: its name (the asset name) and its root objects.
// While the bundle is loaded the scene is registered under its name, so a normal
// scene load builds it.
class SceneEntry : public Asset {
public:
    static constexpr BundleEntryKind Kind = BundleEntryKind::Scene;

    SceneEntry(std::string sceneName, std::vector<TemplateObject> objects)
        : Asset(std::move(sceneName)), objects_(std::move(objects)) {}

    BundleEntryKind EntryKind() const override { return Kind; }
    const std::string& SceneName() const { return Name(); }
    const std::vector<TemplateObject>& Objects() const { return objects_; }
    // Makes the scene's root objects.
    void Build() const {
        for (const auto& o : objects_) o.Instantiate(nullptr);
    }

private:
    std::vector<TemplateObject> objects_;
};

}  // namespace engine
