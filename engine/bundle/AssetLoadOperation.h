#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/bundle/Asset.h"
#include "engine/bundle/AsyncOperation.h"

namespace engine {

// The handle of an asynchronous asset load: its result is the asset, or none when
// the bundle holds no such asset of the asked kind (or it could not be read).
class AssetLoadOperation : public AsyncOperation {
public:
    AssetLoadOperation(std::string name, BundleEntryKind kind) : name_(std::move(name)), kind_(kind) {}

    const std::string& AssetName() const { return name_; }
    BundleEntryKind Kind() const { return kind_; }
    const std::shared_ptr<Asset>& Result() const { return asset_; }
    template <class T>
    std::shared_ptr<T> ResultAs() const {
        return std::dynamic_pointer_cast<T>(asset_);
    }
    void OnCompleted(std::function<void(AssetLoadOperation&)> callback) {
        if (!callback) return;
        AsyncOperation::OnCompleted([this, cb = std::move(callback)] { cb(*this); });
    }

private:
    friend class Bundle;
    void Complete(std::shared_ptr<Asset> asset) {
        asset_ = std::move(asset);
        Finish();
    }

    std::string name_;
    BundleEntryKind kind_;
    std::shared_ptr<Asset> asset_;
};

}  // namespace engine
