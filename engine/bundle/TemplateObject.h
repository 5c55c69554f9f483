#pragma once
#include <string>
#include <vector>

#include "engine/bundle/TemplateComponent.h"

namespace engine {

class SceneObject;

// A stored scene object: its name and its components, as object templates and
// scene entries carry them.
struct TemplateObject {
    std::string name;
    std::vector<TemplateComponent> components;

    bool operator==(const TemplateObject&) const = default;

    // Makes the scene object (at the root, or under parent) and adds each component
    // through the component registry; a component that takes template fields gets
    // its fields right after it is added. An unknown type is skipped with a warning.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
};

}  // namespace engine
