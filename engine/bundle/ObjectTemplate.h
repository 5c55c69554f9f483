/*
 * Wraps one stored object as a bundle asset and forwards instantiation to it.
 */
#pragma once
#include <string>

#include "engine/bundle/Asset.h"
#include "engine/bundle/TemplateObject.h"

namespace engine {

class SceneObject;

// A stored object that can be instantiated any number of times.
class ObjectTemplate : public Asset {
public:
    static constexpr BundleEntryKind Kind = BundleEntryKind::ObjectTemplate;

    ObjectTemplate(std::string name, TemplateObject object) : Asset(std::move(name)), object_(std::move(object)) {}

    BundleEntryKind EntryKind() const override { return Kind; }
    const TemplateObject& Object() const { return object_; }
    const std::vector<TemplateComponent>& Components() const { return object_.components; }
    // Works on const data, so repeated calls start from the same name and components. With a null
    // parent the new object is placed at the root.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const { return object_.Instantiate(parent); }

private:
    TemplateObject object_;
};

}  // namespace engine
