#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/SceneObject.h"

namespace engine {

class Component;
class SceneObject;

// Component types by name, so that scenes and object templates read from bundles
// can name them; code packages register their types here when they load.
class ComponentRegistry {
public:
    using Factory = std::function<Component&(SceneObject&)>;

    static void Register(const std::string& typeName, Factory factory);
    static void Unregister(const std::string& typeName);
    static bool Has(const std::string& typeName);
    // Adds a component of the named type to the object; nullptr when the type is unknown.
    static Component* Create(const std::string& typeName, SceneObject& object);
    static void Clear();

    template <class T>
    static void Register(const std::string& typeName) {
        Register(typeName, [](SceneObject& o) -> Component& { return o.template AddComponent<T>(); });
    }
};

}  // namespace engine
