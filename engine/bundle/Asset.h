#pragma once
#include <concepts>
#include <memory>
#include <string>

#include "engine/bundle/BundleEntryKind.h"

namespace engine {

// An object loaded from a bundle. Assets are held by shared_ptr; a bundle unloaded
// together with its loaded objects marks them dead, and the alive test then
// counts them as none even where a reference still holds them.
class Asset {
public:
    // Lookup kind of the class: the base matches an entry of any kind.
    static constexpr BundleEntryKind Kind = BundleEntryKind::Any;

    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    // The asset's name as packed (its path, e.g. "Assets/Res/UI/Login.prefab").
    const std::string& Name() const { return name_; }
    virtual BundleEntryKind EntryKind() const = 0;
    bool IsAlive() const { return alive_; }

protected:
    explicit Asset(std::string name) : name_(std::move(name)) {}

private:
    friend class Bundle;
    void MarkDead() { alive_ = false; }

    std::string name_;
    bool alive_ = true;
};

// The alive test for references to assets.
template <std::derived_from<Asset> T>
bool IsAlive(const std::weak_ptr<T>& ref) {
    auto a = ref.lock();
    return a && a->IsAlive();
}

template <std::derived_from<Asset> T>
bool IsAlive(const std::shared_ptr<T>& ref) {
    return ref && ref->IsAlive();
}

}  // namespace engine
