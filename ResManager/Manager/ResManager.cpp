#include "ResManager/Manager/ResManager.h"

#include <filesystem>
#include <system_error>

#include "ResManager/Config/ResConfig.h"
#include "ResManager/Formats/SecurityStream.h"
#include "ResManager/Launcher/UnfinishedSync.h"
#include "ResManager/Manager/PrefabRef.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Culture.h"

namespace ResModule {

ResManager* ResManager::inst = nullptr;
Stopwatch ResManager::loginWatch;

namespace {

// Removes the pending entry of a name only while it is this load's handle: a
// fixed-role load of the bootstrap has none of its own.
void RemovePending(std::unordered_map<std::string, std::shared_ptr<IAsyncLoadHandler>>& map, const std::string& name,
                   const IAsyncLoadHandler* handler) {
    auto it = map.find(name);
    if (it != map.end() && it->second.get() == handler) map.erase(it);
}

}  // namespace

ResManager::ResManager() = default;

ResManager::~ResManager() {
    if (inst == this) inst = nullptr;
}

ResManager& ResManager::Inst() {
    if (!HasInst()) {
        engine::SceneObject& object = engine::SceneObject::Create(ObjectName);
        object.KeepAcrossSceneLoads();
        inst = &object.AddComponent<ResManager>();
        // The review flag of the addresses is the client configuration's.
        ResConfig::SetReviewModeSource([] { return HasInst() && inst->clientInfo.Tishen; });
    }
    return *inst;
}

void ResManager::RegisterComponentTypes() {
    // The object templates of the game's bundles name this component; it makes the
    // manager when there is none, so it must be known before the first manager.
    engine::ComponentRegistry::Register<PrefabRef>(PrefabRef::TypeName);
}

bool ResManager::HasInst() { return inst != nullptr && inst->Object().IsAlive(); }

void ResManager::Log(std::string_view msg) { engine::Log::Info(msg); }

void ResManager::OnDestroy() {
    abStreamDict.ForEach([](std::string_view , const std::shared_ptr<engine::Stream>& s) { s->Close(); });
    abStreamAsyncDict.ForEach([](std::string_view , const std::shared_ptr<engine::Stream>& s) { s->Close(); });
    life_.reset();
    if (inst == this) inst = nullptr;
    // The bundle loads stop with the manager's tasks: their handles fail now, so that
    // nothing waits on them for good, and the asset and scene loads that wait for
    // them fail through their callbacks. Loads handed to the engine end by
    // themselves. The map is taken first, as the callbacks run game code.
    const PendingMap bundles = std::move(asyncLoadABDict);
    asyncLoadABDict.clear();
    for (const auto& [name, handle] : bundles) handle->Error("load ab fail:" + name);
}

std::shared_ptr<ResManager::BundleHandler> ResManager::LoadAssetBundleAsync(const std::string& abName,
                                                                           BundleCallback OnFinish) {
    if (const auto* loaded = loadedABDict.Find(abName)) {
        if (OnFinish) OnFinish(*loaded);
        return nullptr;
    }
    std::shared_ptr<BundleHandler> handle;
    if (auto it = asyncLoadABDict.find(abName); it != asyncLoadABDict.end()) {
        handle = std::static_pointer_cast<BundleHandler>(it->second);
    } else {
        handle = std::make_shared<BundleHandler>();
        asyncLoadABDict.emplace(abName, handle);
        StartTask(_LoadAssetBundleAsync(abName, handle));
    }
    if (OnFinish) handle->OnFinish.push_back(std::move(OnFinish));
    return handle;
}

engine::Task ResManager::_LoadAssetBundleAsync(std::string abName, std::shared_ptr<BundleHandler> handler) {
    const std::vector<std::string> dependencies =
        abManifest ? abManifest->DirectDependencies(abName) : std::vector<std::string>{};
    if (!dependencies.empty()) {
        auto done = std::make_shared<size_t>(0);
        const BundleCallback counted = [done](std::shared_ptr<engine::Bundle>) { ++*done; };
        for (const auto& dependency : dependencies) {
            // A dependency that leads back to this bundle is requested but not
            // waited for: both would wait for each other for good.
            bool cycle = dependency == abName;
            if (!cycle) {
                const auto back = abManifest->AllDependencies(dependency);
                cycle = std::find(back.begin(), back.end(), abName) != back.end();
            }
            if (cycle) {
                LoadAssetBundleAsync(dependency);
                ++*done;
            } else {
                LoadAssetBundleAsync(dependency, counted);
            }
        }
        // A plain loop: no temporary that owns memory lives across the suspension.
        while (*done < dependencies.size()) co_await engine::NextFrame();
    }
    co_await LoadABInternalAsync(abName, handler);
}

engine::Task ResManager::LoadABInternalAsync(std::string abName, std::shared_ptr<BundleHandler> handler) {
    const std::weak_ptr<char> life = life_;
    // The stored copy when there is one, else the packaged file.
    const std::string persistent = ResConfig::GetPathInPersistentData(abName);
    std::error_code statError;
    const bool stored = std::filesystem::is_regular_file(persistent, statError);
    const std::string path = stored ? persistent : ResConfig::GetPathInPackage(abName);

    std::shared_ptr<engine::BundleOpenOperation> open;
    std::shared_ptr<SecurityStream> stream;
    if (!stored && deletedABs.contains(abName)) {
        // The packaged file's older bytes would play under the downloaded entry.
        engine::Log::Warning("ResManager: the stored copy of " + abName +
                             " was deleted as damaged; its packaged file does not stand in for it");
    } else if (abName == ResConfig::ABEntryName()) {
        open = engine::Bundle::OpenFileAsync(path);
    } else {
        const auto config = ResConfig::GetInstance();
        switch (ResConfig::EncryptModeForAB(abName)) {
            case EncryptMode::Mix:
                try {
                    stream = std::make_shared<SecurityStream>(config->MixCodeForAB(abName), path);
                } catch (const std::exception&) {
                    stream.reset();  // a missing file: the load fails below
                }
                if (stream) open = engine::Bundle::OpenStreamAsync(stream);
                break;
            case EncryptMode::Offset:
                open = engine::Bundle::OpenFileAsync(path, static_cast<uint64_t>(config->OffsetForAB(abName)));
                break;
            default:
                open = engine::Bundle::OpenFileAsync(path);
                break;
        }
    }
    if (open) {
        // A file that opens after the manager went has no owner: it is closed at once.
        open->OnCompleted([life, stream](engine::BundleOpenOperation& done) {
            if (!life.expired()) return;
            if (done.Result()) done.Result()->Unload(true);
            if (stream) stream->Close();
        });
        co_await open;
    } else {
        co_await engine::NextFrame();  // a load never ends inside the call that started it
    }

    std::shared_ptr<engine::Bundle> bundle = open && !life.expired() ? open->Result() : nullptr;
    if (bundle) {
        std::shared_ptr<engine::Bundle> kept = bundle;
        if (const auto* loaded = loadedABDict.Find(abName); loaded && *loaded != bundle && (*loaded)->IsLoaded()) {
            // Another load of this name (in another letter case, or a fixed-role
            // load beside a request) came first: every caller shares that bundle.
            kept = *loaded;
            bundle->Unload(true);
            if (stream) stream->Close();
        } else {
            loadedABDict.Set(abName, bundle);
            if (stream) abStreamAsyncDict.Set(abName, stream);
            if (stored)
                storedABPaths[abName] = path;
            else
                storedABPaths.erase(abName);
        }
        handler->Complete(kept);
        RemovePending(asyncLoadABDict, abName, handler.get());
    } else {
        if (!life.expired()) RemovePending(asyncLoadABDict, abName, handler.get());
        if (stream) stream->Close();
        if (open && open->Damaged() && stored) DeleteDamagedFile(abName, path);
        handler->Error("load ab fail:" + abName);
    }
}

void ResManager::BundleBytesFailed(const std::string& abName, const engine::Bundle& bundle) {
    // A packaged file stays whatever it holds: only a stored copy can be fetched again.
    const auto* loaded = loadedABDict.Find(abName);
    const auto stored = storedABPaths.find(abName);
    if (!loaded || loaded->get() != &bundle || stored == storedABPaths.end()) return;
    // The open bundle keeps reading the file it holds.
    DeleteDamagedFile(abName, stored->second);
    storedABPaths.erase(stored);
}

void ResManager::DeleteDamagedFile(const std::string& abName, const std::string& path) {
    // Reading it again cannot help. Its packaged file, an older version, never stands
    // in for it: not in this run, nor at the next start, which synchronises again and,
    // finding the stored copy gone, fetches the bundle.
    deletedABs.insert(abName);
    UnfinishedSync::Begin();
    std::error_code ec;
    if (std::filesystem::remove(path, ec))
        engine::Log::Warning("ResManager: deleted the damaged bundle file " + path);
    else if (ec)
        engine::Log::Error("ResManager: cannot delete the damaged bundle file " + path + ": " + ec.message());
}

void ResManager::UnloadAssetBundle(const std::string& abName, bool releaseAssets) {
    const auto* loaded = loadedABDict.Find(abName);
    if (!loaded) return;
    const std::shared_ptr<engine::Bundle> bundle = *loaded;
    if (bundle) bundle->Unload(releaseAssets);
    loadedABDict.Remove(abName);
    storedABPaths.erase(abName);
    if (const auto* s = abStreamDict.Find(abName)) {
        (*s)->Close();
        abStreamDict.Remove(abName);
    }
    if (const auto* s = abStreamAsyncDict.Find(abName)) {
        (*s)->Close();
        abStreamAsyncDict.Remove(abName);
    }
    engine::Log::Info("UnloadAssetBundle " + abName + " " + (releaseAssets ? "True" : "False"));
}

void ResManager::UnloadAssetBundle(const std::shared_ptr<engine::Bundle>& bundle, bool releaseAssets) {
    if (!bundle || !bundle->IsLoaded()) return;
    UnloadAssetBundle(bundle->Name(), releaseAssets);
}

std::optional<std::string> ResManager::FindABByPrefix(const std::string& prefix) {
    std::optional<std::string> found;
    if (abInfoDict) {
        abInfoDict->ForEach([&](std::string_view name, const ABInfo&) {
            if (!found && std::string_view(name).starts_with(prefix)) found = name;
        });
    }
    if (!found) engine::Log::Error("cannot find ab for prefix: " + prefix);
    return found;
}

void ResManager::PreloadAB(const std::string& abPrefix) {
    if (!inited) return;
    const auto name = FindABByPrefix(engine::Culture::Current().ToLower(abPrefix));
    if (!name) throw std::invalid_argument("no bundle for the prefix " + abPrefix);
    LoadAssetBundleAsync(*name);
}

engine::Task ResManager::WaitPreloadAB(std::string abPrefix) {
    if (!inited) {
        engine::Log::Error(NotInitText);
        co_return;
    }
    const auto name = FindABByPrefix(engine::Culture::Current().ToLower(abPrefix));
    if (!name) throw std::invalid_argument("no bundle for the prefix " + abPrefix);
    auto handle = LoadAssetBundleAsync(*name);
    if (handle)
        co_await handle;
    else
        co_await engine::NextFrame();
}

}  // namespace ResModule
