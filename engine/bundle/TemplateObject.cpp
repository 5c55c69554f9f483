/*
 * Turns stored data into a live scene object, adding components in their stored order.
 */
#include "engine/bundle/TemplateObject.h"

#include "engine/bundle/TemplateFields.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

SceneObject& TemplateObject::Instantiate(SceneObject* parent) const {
    SceneObject& object = SceneObject::Create(name, parent);
    for (const auto& c : components) {
        Component* component = ComponentRegistry::Create(c.typeName, object);
        if (!component) {
            Log::Warning("Unknown component type '" + c.typeName + "' on object '" + name + "'; skipped");
            continue;
        }
        // The interface is unrelated to Component, so it is found by a cross-cast at run time;
        // fields of a component without it are ignored.
        if (auto* receiver = dynamic_cast<TemplateFields*>(component)) receiver->ApplyFields(c.fields);
    }
    return object;
}

}  // namespace engine
