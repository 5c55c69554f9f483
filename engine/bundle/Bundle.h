#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/bundle/Asset.h"
#include "engine/bundle/AssetLoadOperation.h"
#include "engine/bundle/BundleEntryKind.h"
#include "engine/bundle/BundleOpenOperation.h"
#include "engine/bundle/BundleTocEntry.h"
#include "engine/bundle/FreeUnusedAssetsOperation.h"

namespace engine {

class BundleStreamReader;
class Stream;

// An open bundle file. Opening reads and checks the header and the table of
// contents (and the scene entries, which are registered with the scene manager
// under their names); every other asset's data is read through the bundle's
// stream when it is loaded. A bundle stays loaded, and listed by
// LoadedBundles, until it is unloaded.
//
// Loaded assets are cached while the bundle is loaded: loading a name twice gives
// the same object. Unload(true) marks them dead; Unload(false) only drops the
// bundle's hold, so holders elsewhere keep them alive.
//
// Names: a lookup tries the name exactly, then ignoring letter case (IgnoreCase),
// then as a short name (file name without folder and extension, ignoring case); the
// first entry in table order wins at each step.
class Bundle : public std::enable_shared_from_this<Bundle> {
public:
    // Opens the bundle that starts at byte offset of the file (the bytes before it
    // are filler, never read). Completes in a later frame; the result is none when
    // the file is missing, damaged or not a bundle. The bundle owns the file.
    static std::shared_ptr<BundleOpenOperation> OpenFileAsync(const std::string& path, uint64_t offset = 0);
    // Opens the bundle that starts at position 0 of a readable stream. Assets are
    // read through the stream while the bundle is loaded; the stream stays owned
    // by the caller, who keeps it open that long and closes it after unloading.
    static std::shared_ptr<BundleOpenOperation> OpenStreamAsync(std::shared_ptr<Stream> stream);

    // Frees, in a later frame, each cached asset of the loaded bundles that nothing
    // but the cache holds.
    static std::shared_ptr<FreeUnusedAssetsOperation> FreeUnusedAssetsAsync();
    // Objects are freed as soon as nothing holds them, so there is nothing left to
    // collect; the call is kept so callers can keep their usual order of steps.
    static void CollectGarbage();
    // How often each was asked for since the start (callers' tests observe it).
    static int64_t CollectGarbageCount();
    static int64_t FreeUnusedAssetsCount();

    static std::vector<std::shared_ptr<Bundle>> LoadedBundles();
    // The loaded list outlives a player; tests end with this so that no bundle (nor
    // its file) is carried into the next one.
    static void UnloadAll(bool unloadAllLoadedObjects);

    ~Bundle();
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    // The name stored in the bundle when it was built; when none was stored, the
    // opened file's name (empty for a stream).
    const std::string& Name() const { return name_; }
    // What it was opened from, for log lines.
    const std::string& Source() const { return source_; }
    bool IsLoaded() const { return loaded_; }
    // Whether the bundle holds scenes.
    bool HoldsScenes() const { return !sceneNames_.empty(); }
    // Names of every entry but the scenes, in table order.
    std::vector<std::string> AssetNames() const;
    std::vector<std::string> SceneNames() const { return sceneNames_; }
    const std::vector<BundleTocEntry>& Entries() const { return entries_; }
    bool Contains(const std::string& name, BundleEntryKind kind = BundleEntryKind::Any) const;

    // The named asset of the kind, or none when the bundle holds no such asset,
    // it could not be read (logged), or the bundle is unloaded.
    std::shared_ptr<Asset> Load(const std::string& name, BundleEntryKind kind = BundleEntryKind::Any);
    template <std::derived_from<Asset> T>
    std::shared_ptr<T> Load(const std::string& name) {
        return std::dynamic_pointer_cast<T>(Load(name, T::Kind));
    }
    // The same, completing in a later frame.
    std::shared_ptr<AssetLoadOperation> LoadAsync(const std::string& name,
                                                       BundleEntryKind kind = BundleEntryKind::Any);
    template <std::derived_from<Asset> T>
    std::shared_ptr<AssetLoadOperation> LoadAsync(const std::string& name) {
        return LoadAsync(name, T::Kind);
    }
    // Every asset of the kind that could be read, in table order.
    std::vector<std::shared_ptr<Asset>> LoadAll(BundleEntryKind kind = BundleEntryKind::Any);
    template <std::derived_from<Asset> T>
    std::vector<std::shared_ptr<T>> LoadAll() {
        std::vector<std::shared_ptr<T>> out;
        for (auto& a : LoadAll(T::Kind))
            if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(std::move(t));
        return out;
    }

    // Unregisters the bundle's scenes, lets go of its stream (closing it when the
    // bundle opened the file itself) and of its cached assets; with
    // unloadAllLoadedObjects those assets are marked dead as well.
    void Unload(bool unloadAllLoadedObjects);

private:
    struct Key {
        explicit Key() = default;
    };

public:
    Bundle(Key, std::string name, std::string source, std::unique_ptr<BundleStreamReader> reader,
           std::vector<BundleTocEntry> entries);

private:
    static std::shared_ptr<BundleOpenOperation> StartOpen(
        std::string source, std::string fallbackName,
        std::function<std::unique_ptr<BundleStreamReader>(std::string&)> makeReader);
    static std::shared_ptr<Bundle> Read(std::unique_ptr<BundleStreamReader> reader, const std::string& source,
                                        const std::string& fallbackName, std::string& error, bool& damaged);
    void OnOpened();
    void UnregisterScenes();
    std::optional<size_t> FindEntry(const std::string& name, BundleEntryKind kind) const;
    std::shared_ptr<Asset> LoadEntry(size_t index);
    size_t FreeUnusedAssets();

    std::string name_;
    std::string source_;
    std::unique_ptr<BundleStreamReader> reader_;
    std::vector<BundleTocEntry> entries_;
    std::multimap<std::string, size_t> byName_;
    std::vector<std::shared_ptr<Asset>> cache_;  // by entry; scene entries from the open on
    std::vector<std::string> sceneNames_;
    bool loaded_ = true;
};

}  // namespace engine
