/*
 * Wraps a load's result in a variant that stays at monostate for a null pointer, so the text form
 * can dereference whatever pointer it finds.
 */
#include "ResManager/Manager/LoadedObject.h"

#include "ResManager/Manager/TypeName.h"
#include "engine/bundle/Bundle.h"
#include "engine/core/SceneLoadOperation.h"

namespace ResModule {

LoadedObject::LoadedObject(std::shared_ptr<engine::Bundle> bundle) {
    // A stored null would make IsNone false and ToString dereference it.
    if (bundle) value_ = std::move(bundle);
}

LoadedObject::LoadedObject(std::shared_ptr<engine::SceneLoadOperation> operation) {
    if (operation) value_ = std::move(operation);
}

std::string LoadedObject::ToString() const {
    if (auto* b = std::get_if<std::shared_ptr<engine::Bundle>>(&value_))
        return (*b)->Name() + " (" + TypeName::Of<engine::Bundle>() + ")";
    if (auto* s = std::get_if<std::shared_ptr<engine::SceneLoadOperation>>(&value_))
        return (*s)->SceneName() + " (" + TypeName::Of<engine::SceneLoadOperation>() + ")";
    if (auto* a = std::get_if<std::shared_ptr<engine::Asset>>(&value_)) {
        // typeid on the reference names the asset's actual class, not engine::Asset.
        const engine::Asset& asset = **a;
        return asset.Name() + " (" + TypeName::Of(typeid(asset)) + ")";
    }
    return "";
}

}  // namespace ResModule
