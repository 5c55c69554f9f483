// Asset and scene loading, external references and the unused-bundle sweep.
#include <algorithm>
#include <optional>
#include <span>

#include <nlohmann/json.hpp>

#include "ResManager/Manager/ResManager.h"
#include "engine/core/SceneCatalog.h"
#include "engine/text/Culture.h"

namespace ResModule {

namespace {

// Search by halving in asset paths sorted ordinally ignoring case.
bool HoldsAsset(std::span<const ABInfo::String> sortedAssets, const std::string& path) {
    size_t lo = 0;
    size_t hi = sortedAssets.size();
    while (lo < hi) {
        const size_t mid = lo + (hi - lo) / 2;
        const int c = StringCompareIgnoreCase::Compare(sortedAssets[mid], path);
        if (c == 0) return true;
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return false;
}

}  // namespace

ResManager::WeakAsset ResManager::FindCachedAsset(const std::string& url) const {
    const auto* entry = loadedAssetDict.Find(url);
    return entry ? *entry : nullptr;
}

std::shared_ptr<engine::Asset> ResManager::LiveAsset(const WeakAsset& entry) const {
    if (!entry) return nullptr;
    auto asset = entry->lock();
    return asset && asset->IsAlive() ? asset : nullptr;
}

std::shared_ptr<IAsyncLoadHandler> ResManager::FindPendingAsset(const std::string& url) const {
    auto it = asyncLoadAssetDict.find(url);
    return it == asyncLoadAssetDict.end() ? nullptr : it->second;
}

void ResManager::StartAssetLoad(const std::string& url, const std::shared_ptr<IAsyncLoadHandler>& handle,
                                engine::BundleEntryKind kind, WeakAsset remembered) {
    // Looked up first, so that a path no bundle lists leaves nothing registered.
    const auto abName = GetABNameforPath(url);
    if (!abName) throw std::invalid_argument("no bundle of the list holds the asset " + url);
    asyncLoadAssetDict[url] = handle;

    const std::weak_ptr<char> life = life_;
    auto finish = [this, life, url, handle, remembered](const std::shared_ptr<engine::Asset>& asset) {
        if (!life.expired()) {
            if (remembered) {
                *remembered = asset;
            } else {
                loadedAssetDict.Set(url, std::make_shared<std::weak_ptr<engine::Asset>>(asset));
            }
        }
        handle->Complete(asset);
        if (!life.expired()) {
            auto it = asyncLoadAssetDict.find(url);
            if (it != asyncLoadAssetDict.end() && it->second == handle) asyncLoadAssetDict.erase(it);
        }
    };
    LoadAssetBundleAsync(*abName, [life, url, kind, handle, finish, this, abName = *abName](
                                      std::shared_ptr<engine::Bundle> bundle) {
        if (!bundle) {
            handle->Error("load asset fail:" + url);
            if (!life.expired()) {
                auto it = asyncLoadAssetDict.find(url);
                if (it != asyncLoadAssetDict.end() && it->second == handle) asyncLoadAssetDict.erase(it);
            }
            return;
        }
        auto op = bundle->LoadAsync(url, kind);
        const std::weak_ptr<engine::Bundle> from = bundle;
        op->OnCompleted([finish, life, from, url, kind, abName, this](engine::AssetLoadOperation& done) {
            // An entry the table lists that cannot be read is damage of the file.
            const auto bundle = from.lock();
            if (!done.Result() && bundle && bundle->IsLoaded() && bundle->Contains(url, kind) && !life.expired())
                BundleBytesFailed(abName, *bundle);
            finish(done.Result());
        });
    });
}

std::optional<std::string> ResManager::GetABNameforPath(const std::string& path) {
    if (auto it = path2abDict.find(path); it != path2abDict.end()) return it->second;
    auto found = FindABForAsset(path);
    // Before the list is in, a miss says nothing about the path.
    if (abInfoDict) path2abDict.emplace(path, found);
    return found;
}

std::optional<std::string> ResManager::FindABForAsset(const std::string& path) {
    std::optional<std::string> found;
    if (abInfoDict) {
        abInfoDict->ForEach([&](std::string_view name, const ABInfo& info) {
            if (!found && HoldsAsset(info.AssetPaths(), path)) found = name;
        });
    }
    if (!found) engine::Log::Error("cannot find ab for asset: " + path);
    return found;
}

std::shared_ptr<ResManager::SceneHandler> ResManager::LoadSceneAsync(const std::string& sceneName,
                                                                    SceneCallback OnFinish) {
    auto handle = std::make_shared<SceneHandler>();
    if (OnFinish) handle->OnFinish.push_back(std::move(OnFinish));
    if (!inited) {
        // Fails the handle (with the error line), so nothing waits on it for good.
        handle->Error(NotInitText);
        return handle;
    }
    const auto abName = FindABByPrefix(engine::Culture::Current().ToLower(sceneName));
    if (!abName) throw std::invalid_argument("no bundle for the scene " + sceneName);
    const std::weak_ptr<char> life = life_;
    LoadAssetBundleAsync(*abName, [handle, sceneName, life, this, abName = *abName](
                                      std::shared_ptr<engine::Bundle> bundle) {
        // The manager went while the bundle loaded: the scene is not loaded.
        if (life.expired()) {
            handle->Error("load scene fail:" + sceneName);
            return;
        }
        auto op = engine::SceneCatalog::Instance().LoadSceneAsync(sceneName);
        std::weak_ptr<engine::SceneLoadOperation> weak = op;
        const std::weak_ptr<engine::Bundle> from = bundle;
        op->OnCompleted([handle, weak, sceneName, life, from, abName, this](engine::SceneLoadOperation& done) {
            if (!done.Succeeded()) {
                // The scene's bundle opened without registering the scene: its table is damaged.
                const auto bundle = from.lock();
                if (bundle && bundle->IsLoaded() && !engine::SceneCatalog::Instance().HasScene(sceneName) &&
                    !life.expired())
                    BundleBytesFailed(abName, *bundle);
                handle->Error("load scene fail:" + sceneName);
                return;
            }
            handle->Complete(weak.lock());
        });
    });
    return handle;
}

void ResManager::RetainAsset(const std::string& assetPath) {
    if (auto* count = exAssetRefDict.Find(assetPath))
        ++*count;
    else
        exAssetRefDict.Set(assetPath, 1);
}

void ResManager::ReleaseAsset(const std::string& assetPath) {
    auto* count = exAssetRefDict.Find(assetPath);
    if (!count) {
        engine::Log::Warning("ReleaseAsset:" + assetPath + " but no Ref");
        return;
    }
    if (*count > 1)
        --*count;
    else
        exAssetRefDict.Remove(assetPath);
}

void ResManager::PrintExAssetRefs() {
    auto counts = nlohmann::ordered_json::object();
    exAssetRefDict.ForEach([&](std::string_view path, int32_t count) { counts[std::string(path)] = count; });
    Log(counts.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void ResManager::PostReleaseUnused() { StartTask(ReleaseUnused()); }

void ResManager::MarkNeededWithDependencies(const std::string& abName) {
    neededDict[abName] = true;
    if (!abManifest) return;
    for (const auto& dependency : abManifest->AllDependencies(abName)) neededDict[dependency] = true;
}

engine::Task ResManager::ReleaseUnused() {
    // The caller may run this task on an object of its own.
    const std::weak_ptr<char> life = life_;
    PrintExAssetRefs();
    engine::Bundle::CollectGarbage();
    co_await engine::NextFrame();
    // Named, not temporary: the operation is held by this frame while it runs.
    auto freeing = engine::Bundle::FreeUnusedAssetsAsync();
    co_await freeing;
    engine::Bundle::CollectGarbage();
    co_await engine::NextFrame();
    freeing = engine::Bundle::FreeUnusedAssetsAsync();
    co_await freeing;
    if (life.expired() || !inited) co_return;

    const std::string activeScene = engine::SceneCatalog::Instance().ActiveSceneName();
    if (abManifest) {
        for (const auto& [pending, handle] : asyncLoadABDict)
            for (const auto& dependency : abManifest->AllDependencies(pending)) neededDict[dependency] = true;
    }
    loadedABDict.ForEach([&](std::string_view name, const std::shared_ptr<engine::Bundle>& bundle) {
        if (neededDict.count(std::string(name))) return;
        bool needed = false;
        if (bundle && bundle->HoldsScenes()) {
            needed = StringCompareIgnoreCase::StartsWith(name, activeScene);
        } else if (const ABInfo* info = abInfoDict ? abInfoDict->Find(name) : nullptr) {
            const auto assets = info->AssetPaths();
            needed = std::any_of(assets.begin(), assets.end(), [&](const ABInfo::String& asset) {
                const std::string path(asset);
                const auto* count = exAssetRefDict.Find(path);
                return (count && *count > 0) || LiveAsset(FindCachedAsset(path)) != nullptr;
            });
        } else {
            // Not in the list: nothing tells what uses it, so it stays.
            needed = true;
        }
        if (needed) MarkNeededWithDependencies(std::string(name));
    });
    loadedABDict.ForEach([&](std::string_view name, const std::shared_ptr<engine::Bundle>&) {
        if (!neededDict.count(std::string(name))) temp.emplace_back(name);
    });
    for (const auto& name : temp) UnloadAssetBundle(name, true);
    temp.clear();
    neededDict.clear();
}

}  // namespace ResModule
