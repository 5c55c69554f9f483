#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ResManager/Bundles/ABInfoDict.h"
#include "ResManager/Bundles/OrderedNameMap.h"
#include "ResManager/Config/ClientInfo.h"
#include "ResManager/Manager/AsyncLoadHandler.h"
#include "ResManager/Manager/AsyncLoadStatus.h"
#include "ResManager/Manager/IAsyncLoadHandler.h"
#include "ResManager/Manager/Stopwatch.h"
#include "ResManager/Util/StringCompareIgnoreCase.h"
#include "engine/bundle/Asset.h"
#include "engine/bundle/Bundle.h"
#include "engine/bundle/BundleManifest.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoadOperation.h"
#include "engine/core/Task.h"
#include "engine/io/Stream.h"

namespace ResModule {

// The resource manager of the running game: one behaviour on the scene object
// "ResManager", made on first use and kept across scene loads. It loads bundles
// with their dependencies in their stored forms, lets requests for the same name
// share one pending load, caches assets by weak reference, counts external
// references and unloads the bundles that nothing needs any more.
//
// Names compare ignoring case in the caches of bundles and assets, the asset to
// bundle lookup, the stream maps, the bundle list and the reference counts; the
// pending-load maps and the sweep's set of needed bundles compare exactly.
class ResManager : public engine::Behaviour {
public:
    template <class T>
    using AsyncLoadHandler = ResModule::AsyncLoadHandler<T>;
    using AsyncLoadStatus = ResModule::AsyncLoadStatus;
    using IAsyncLoadHandler = ResModule::IAsyncLoadHandler;
    using BundleHandler = AsyncLoadHandler<engine::Bundle>;
    using SceneHandler = AsyncLoadHandler<engine::SceneLoadOperation>;
    using BundleCallback = std::function<void(std::shared_ptr<engine::Bundle>)>;
    using SceneCallback = std::function<void(std::shared_ptr<engine::SceneLoadOperation>)>;
    using ProgressCallback = std::function<void(float)>;

    static constexpr const char* ObjectName = "ResManager";
    static constexpr const char* NotInitText = "ResManager not init";

    ResManager();
    ~ResManager() override;

    // The manager, made (with its scene object) when there is none or it was destroyed.
    static ResManager& Inst();
    // Whether a manager exists and is alive; never makes one.
    static bool HasInst();
    // Registers the component types of the resource system (PrefabRef) by name, at
    // start-up, with the launcher scene.
    static void RegisterComponentTypes();
    // One line to the information log.
    static void Log(std::string_view msg);

    // ---- fields, in declaration order (the private ones below) ----
    int32_t version = 0;  // the resource version given to Init; for the game's code
    std::shared_ptr<engine::Asset> loginBgSprite;  // for the game's code only
    ::ClientInfo clientInfo;  // defaults until the launcher puts in "client.json"
    static inline const StringCompareIgnoreCase stringCompareIgnoreCase{};
    // The start-up stopwatch: made stopped, started by the launcher.
    static Stopwatch loginWatch;

    // ---- bundles ----
    // Calls OnFinish at once and gives none when the bundle is loaded (any letter
    // case); else joins the load of that exact name or starts one, and gives its
    // handle. The callback gets the bundle, or none when the load failed.
    std::shared_ptr<BundleHandler> LoadAssetBundleAsync(const std::string& abName, BundleCallback OnFinish = nullptr);
    // The first name of the bundle list, in its order, that starts with prefix
    // (letter case counts); none with an error line when no name does.
    std::optional<std::string> FindABByPrefix(const std::string& prefix);
    // Once initialised: starts loading the bundle found by the lower-cased prefix.
    // Throws std::invalid_argument when no bundle is found.
    void PreloadAB(const std::string& abPrefix);
    // A task that does the same and ends when that load has ended.
    engine::Task WaitPreloadAB(std::string abPrefix);

    // ---- assets and scenes ----
    // Calls cb at once and gives none when a live cached asset answers (throws
    // std::bad_cast when it is not a T); else joins the load of that exact path or
    // starts one. Throws std::runtime_error when the path is loading as another
    // type, std::invalid_argument when no bundle of the list holds the path.
    template <std::derived_from<engine::Asset> T>
    std::shared_ptr<AsyncLoadHandler<T>> LoadAssetAsync(const std::string& url,
                                                        std::function<void(std::shared_ptr<T>)> cb = nullptr);
    // Loads the bundle found by the lower-cased scene name, then the scene in place
    // of the loaded scenes. Throws std::invalid_argument when no bundle is found.
    std::shared_ptr<SceneHandler> LoadSceneAsync(const std::string& sceneName, SceneCallback OnFinish = nullptr);
    // The bundle that holds the asset path (cached, misses too), or none.
    std::optional<std::string> GetABNameforPath(const std::string& path);

    // ---- external references and the sweep ----
    void RetainAsset(const std::string& assetPath);
    void ReleaseAsset(const std::string& assetPath);
    // Logs the counts as one compact JSON object.
    void PrintExAssetRefs();
    // Starts the sweep on the manager's scene object.
    void PostReleaseUnused();
    // The sweep: unloads, with their objects, the loaded bundles that nothing needs.
    engine::Task ReleaseUnused();

    // ---- the hot-code bootstrap (ResManagerInit.cpp) ----
    // Installs a copy of the bundle list (taking its entries over when the caller
    // holds no other reference), reads the dependency manifest, loads the
    // supplementary metadata and the code packages, and marks the manager ready.
    static engine::Task Init(int32_t version, std::shared_ptr<ABInfoDict> abInfoDict,
                             ProgressCallback progressUpdate = nullptr);

protected:
    void OnDestroy() override;

private:
    friend class ResManagerTestAccess;  // tests only
    using StreamMap = OrderedNameMap<std::shared_ptr<engine::Stream>, StringCompareIgnoreCase, StringCompareIgnoreCase>;
    using WeakAsset = std::shared_ptr<std::weak_ptr<engine::Asset>>;
    using PendingMap = std::unordered_map<std::string, std::shared_ptr<IAsyncLoadHandler>>;

    // The load task of a requested bundle: its direct dependencies first.
    engine::Task _LoadAssetBundleAsync(std::string abName, std::shared_ptr<BundleHandler> handler);
    // Opens one bundle file in its stored form and finishes the handler; loads no
    // dependencies and touches the pending map only to remove its name.
    engine::Task LoadABInternalAsync(std::string abName, std::shared_ptr<BundleHandler> handler);
    void UnloadAssetBundle(const std::string& abName, bool releaseAssets);
    void UnloadAssetBundle(const std::shared_ptr<engine::Bundle>& bundle, bool releaseAssets);
    // A load of the loaded bundle failed because of its bytes: when it was opened from
    // its stored copy, that copy is deleted, so the next start fetches it again.
    void BundleBytesFailed(const std::string& abName, const engine::Bundle& bundle);
    void DeleteDamagedFile(const std::string& abName, const std::string& path);

    std::optional<std::string> FindABForAsset(const std::string& path);
    // The non-template part of LoadAssetAsync.
    WeakAsset FindCachedAsset(const std::string& url) const;
    std::shared_ptr<engine::Asset> LiveAsset(const WeakAsset& entry) const;
    std::shared_ptr<IAsyncLoadHandler> FindPendingAsset(const std::string& url) const;
    // Registers the handle and requests the bundle that holds url.
    void StartAssetLoad(const std::string& url, const std::shared_ptr<IAsyncLoadHandler>& handle,
                        engine::BundleEntryKind kind, WeakAsset remembered);
    void MarkNeededWithDependencies(const std::string& abName);

    // Bootstrap steps (ResManagerInit.cpp).
    engine::Task LoadHotAB(std::function<void()> onFinish);
    engine::Task LoadHotAssembly(std::function<void()> onFinish);

    static ResManager* inst;

    bool inited = false;
    OrderedNameMap<std::shared_ptr<engine::Bundle>, StringCompareIgnoreCase, StringCompareIgnoreCase> loadedABDict;
    OrderedNameMap<WeakAsset, StringCompareIgnoreCase, StringCompareIgnoreCase> loadedAssetDict;
    std::unordered_map<std::string, std::optional<std::string>, StringCompareIgnoreCase, StringCompareIgnoreCase>
        path2abDict;
    StreamMap abStreamDict;       // nothing adds to it; unloading and destruction close what it holds
    StreamMap abStreamAsyncDict;  // the unscrambling stream of each loaded mix bundle
    std::shared_ptr<ABInfoDictIgnoreCase> abInfoDict;  // none until Init
    std::shared_ptr<engine::BundleManifest> abManifest;  // none until Init
    OrderedNameMap<int32_t, StringCompareIgnoreCase, StringCompareIgnoreCase> exAssetRefDict;
    PendingMap asyncLoadABDict;     // exact names
    PendingMap asyncLoadAssetDict;  // exact paths
    std::unordered_map<std::string, bool> neededDict;  // exact names
    std::vector<std::string> temp;
    // Code-package bundles of the bootstrap that failed to open (exact names): their
    // packages are skipped instead of waited for.
    std::vector<std::string> failedHotABs;
    // The stored file of each loaded bundle that was opened from the persistent folder.
    std::unordered_map<std::string, std::string, StringCompareIgnoreCase, StringCompareIgnoreCase> storedABPaths;
    // Bundles whose stored copy was deleted as damaged (exact names): their packaged
    // files, older versions, never stand in for them; the next start fetches them.
    std::unordered_set<std::string> deletedABs;

    // Expires with the manager, so late engine callbacks leave it alone.
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

template <std::derived_from<engine::Asset> T>
std::shared_ptr<AsyncLoadHandler<T>> ResManager::LoadAssetAsync(const std::string& url,
                                                                std::function<void(std::shared_ptr<T>)> cb) {
    WeakAsset remembered = FindCachedAsset(url);
    if (remembered) {
        if (auto live = LiveAsset(remembered)) {
            if (cb) {
                auto asT = std::dynamic_pointer_cast<T>(live);
                if (!asT) throw std::bad_cast();
                cb(std::move(asT));
            }
            return nullptr;
        }
    }
    std::shared_ptr<AsyncLoadHandler<T>> handle;
    if (auto pending = FindPendingAsset(url)) {
        handle = std::dynamic_pointer_cast<AsyncLoadHandler<T>>(pending);
        if (!handle) {
            engine::Log::Error("LoadAssetAsync Callback Type Error");
            throw std::runtime_error("LoadAssetAsync Callback Type Error: " + url);
        }
    } else {
        handle = std::make_shared<AsyncLoadHandler<T>>();
        StartAssetLoad(url, handle, T::Kind, std::move(remembered));
    }
    if (cb) handle->OnFinish.push_back(std::move(cb));
    return handle;
}

}  // namespace ResModule
