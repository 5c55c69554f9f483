#pragma once
#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/bundle/Asset.h"

namespace engine {
class Bundle;
class SceneLoadOperation;
}  // namespace engine

namespace ResModule {

// What a load hands to its pending handle: a bundle, a finished scene load, an
// asset, or none.
class LoadedObject {
public:
    LoadedObject() = default;
    LoadedObject(std::nullptr_t) {}
    LoadedObject(std::shared_ptr<engine::Bundle> bundle);
    LoadedObject(std::shared_ptr<engine::SceneLoadOperation> operation);
    template <std::derived_from<engine::Asset> A>
    LoadedObject(std::shared_ptr<A> asset) {
        if (asset) value_ = std::shared_ptr<engine::Asset>(std::move(asset));
    }

    bool IsNone() const { return std::holds_alternative<std::monostate>(value_); }

    // The object as a T, or none when it is none or not a T.
    template <class T>
    std::shared_ptr<T> As() const {
        if constexpr (std::is_same_v<T, engine::Bundle>) {
            if (auto* b = std::get_if<std::shared_ptr<engine::Bundle>>(&value_)) return *b;
        } else if constexpr (std::is_same_v<T, engine::SceneLoadOperation>) {
            if (auto* s = std::get_if<std::shared_ptr<engine::SceneLoadOperation>>(&value_)) return *s;
        } else if constexpr (std::derived_from<T, engine::Asset>) {
            if (auto* a = std::get_if<std::shared_ptr<engine::Asset>>(&value_)) return std::dynamic_pointer_cast<T>(*a);
        }
        return nullptr;
    }

    // The object's text form: its name and type; empty for none.
    std::string ToString() const;

private:
    std::variant<std::monostate, std::shared_ptr<engine::Bundle>, std::shared_ptr<engine::SceneLoadOperation>,
                 std::shared_ptr<engine::Asset>>
        value_;
};

}  // namespace ResModule
