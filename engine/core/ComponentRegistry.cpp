/*
 * Maps type names to factories in one process-wide table; registering a name again replaces its
 * factory.
 */
#include "engine/core/ComponentRegistry.h"

#include "engine/core/SceneObject.h"

namespace engine {
namespace {
std::map<std::string, ComponentRegistry::Factory>& Factories() {
    // Built on first use, so registration during static initialisation of other files works too.
    static std::map<std::string, ComponentRegistry::Factory> f;
    return f;
}
}  // namespace

void ComponentRegistry::Register(const std::string& typeName, Factory factory) { Factories()[typeName] = std::move(factory); }
void ComponentRegistry::Unregister(const std::string& typeName) { Factories().erase(typeName); }
bool ComponentRegistry::Has(const std::string& typeName) { return Factories().count(typeName) > 0; }
void ComponentRegistry::Clear() { Factories().clear(); }

Component* ComponentRegistry::Create(const std::string& typeName, SceneObject& object) {
    auto it = Factories().find(typeName);
    if (it == Factories().end()) return nullptr;
    // Runs a copy, so a factory that unregisters or replaces its own type does not destroy itself
    // while running.
    auto factory = it->second;
    return &factory(object);
}

}  // namespace engine
