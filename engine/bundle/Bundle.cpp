#include "engine/bundle/Bundle.h"

#include <algorithm>
#include <exception>

#include "engine/bundle/BundleCodec.h"
#include "engine/bundle/BundleFormat.h"
#include "engine/bundle/BundleHeader.h"
#include "engine/bundle/BundleManifest.h"
#include "engine/bundle/BundleStreamReader.h"
#include "engine/bundle/ObjectTemplate.h"
#include "engine/bundle/SceneEntry.h"
#include "engine/bundle/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Player.h"
#include "engine/core/SceneCatalog.h"
#include "engine/io/FileStream.h"
#include "engine/text/IgnoreCase.h"

namespace engine {
namespace {

// Which loaded bundle registered each scene name, so that unloading one bundle
// never removes a scene another bundle registered later under the same name.
std::map<std::string, const Bundle*>& SceneOwners() {
    static std::map<std::string, const Bundle*> owners;
    return owners;
}

std::vector<std::shared_ptr<Bundle>>& Loaded() {
    // Bundles still loaded at exit unregister their scenes as the list goes, so the
    // owners' map is made first and outlives it.
    SceneOwners();
    static std::vector<std::shared_ptr<Bundle>> loaded;
    return loaded;
}

int64_t g_collectCount = 0;
int64_t g_unloadUnusedCount = 0;

std::string ShortName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto dot = file.find_last_of('.');
    if (dot != std::string::npos && dot > 0) file.resize(dot);
    return file;
}

bool KindMatches(BundleEntryKind wanted, BundleEntryKind kind) {
    return wanted == BundleEntryKind::Any || wanted == kind;
}

}  // namespace

Bundle::Bundle(Key, std::string name, std::string source, std::unique_ptr<BundleStreamReader> reader,
               std::vector<BundleTocEntry> entries)
    : name_(std::move(name)), source_(std::move(source)), reader_(std::move(reader)), entries_(std::move(entries)) {
    cache_.resize(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i) {
        byName_.emplace(entries_[i].name, i);
        if (entries_[i].kind == BundleEntryKind::Scene) sceneNames_.push_back(entries_[i].name);
    }
}

Bundle::~Bundle() {
    if (loaded_) UnregisterScenes();
}

std::shared_ptr<BundleOpenOperation> Bundle::OpenFileAsync(const std::string& path, uint64_t offset) {
    std::string source = offset == 0 ? path : path + " at offset " + std::to_string(offset);
    const std::string fileName = path.substr(path.find_last_of('/') + 1);
    return StartOpen(std::move(source), fileName, [path, offset](std::string&) {
        auto file = std::make_shared<FileStream>(path);  // throws IOException when missing
        return std::make_unique<BundleStreamReader>(std::move(file), offset, true);
    });
}

std::shared_ptr<BundleOpenOperation> Bundle::OpenStreamAsync(std::shared_ptr<Stream> stream) {
    return StartOpen("stream", "", [stream](std::string& error) -> std::unique_ptr<BundleStreamReader> {
        if (!stream) {
            error = "no stream given";
            return nullptr;
        }
        return std::make_unique<BundleStreamReader>(stream, 0, false);
    });
}

std::shared_ptr<BundleOpenOperation> Bundle::StartOpen(
    std::string source, std::string fallbackName,
    std::function<std::unique_ptr<BundleStreamReader>(std::string&)> makeReader) {
    auto op = std::make_shared<BundleOpenOperation>(source);
    MainThreadQueue::Post([op, source, fallbackName, makeReader = std::move(makeReader)] {
        std::string error;
        std::shared_ptr<Bundle> bundle;
        bool damaged = false;
        try {
            if (auto reader = makeReader(error)) bundle = Read(std::move(reader), source, fallbackName, error, damaged);
        } catch (const std::exception& e) {
            bundle.reset();
            error = e.what();
            damaged = false;
        }
        if (bundle) {
            bundle->OnOpened();
        } else {
            if (error.empty()) error = "unknown error";
            Log::Error("Bundle could not be opened from " + source + ": " + error);
        }
        op->Complete(std::move(bundle), std::move(error), damaged);
    });
    return op;
}

std::shared_ptr<Bundle> Bundle::Read(std::unique_ptr<BundleStreamReader> reader, const std::string& source,
                                     const std::string& fallbackName, std::string& error, bool& damaged) {
    // Content that is not a bundle; a read that fails is a passing fault of the file.
    damaged = true;
    // The reader moves into the bundle below and lives on there.
    BundleStreamReader* const in = reader.get();
    auto readAt = [&](uint64_t position, uint64_t length, std::vector<uint8_t>& out) {
        if (in->ReadAt(position, length, out, error)) return true;
        damaged = false;
        return false;
    };
    std::vector<uint8_t> bytes;
    if (reader->Length() < BundleFormat::HeaderSize) {
        error = "too short for a bundle header (" + std::to_string(reader->Length()) + " bytes)";
        return nullptr;
    }
    BundleHeader header;
    // A header or table that makes no sense is most often a file read in the wrong
    // stored form: the reader's filler length and unscrambling come from the password.
    const auto wrongForm = [&error](std::string what) {
        error = std::move(what) + "; the content may have been packed with another password or stored form";
        return nullptr;
    };
    if (!readAt(0, BundleFormat::HeaderSize, bytes)) return nullptr;
    if (!BundleCodec::DecodeHeader(bytes, header, error)) return wrongForm(error);
    if (header.tocOffset < BundleFormat::HeaderSize || !reader->Contains(header.tocOffset, header.tocLength))
        return wrongForm("table of contents lies outside the file");
    if (!readAt(header.tocOffset, header.tocLength, bytes)) return nullptr;
    std::string name;
    std::vector<BundleTocEntry> entries;
    if (!BundleCodec::DecodeToc(bytes, header.entryCount, name, entries, error)) return wrongForm(error);
    for (const auto& e : entries) {
        if (!reader->Contains(e.offset, e.length)) {
            error = "entry '" + e.name + "' lies outside the file";
            return nullptr;
        }
    }
    if (name.empty()) name = fallbackName;  // an unnamed bundle is known by its file name

    auto bundle = std::make_shared<Bundle>(Key{}, std::move(name), source, std::move(reader), std::move(entries));
    // Scenes are read now: a damaged scene fails the open rather than a later scene load.
    for (size_t i = 0; i < bundle->entries_.size(); ++i) {
        const auto& e = bundle->entries_[i];
        if (e.kind != BundleEntryKind::Scene) continue;
        std::vector<TemplateObject> objects;
        if (!readAt(e.offset, e.length, bytes) || !BundleCodec::DecodeScene(bytes, objects, error)) {
            error = "scene '" + e.name + "': " + error;
            bundle->loaded_ = false;  // never registered, nothing to unregister
            return nullptr;
        }
        bundle->cache_[i] = std::make_shared<SceneEntry>(e.name, std::move(objects));
    }
    return bundle;
}

void Bundle::OnOpened() {
    Loaded().push_back(shared_from_this());
    if (!Player::Exists()) return;
    for (size_t i = 0; i < entries_.size(); ++i) {
        auto scene = std::dynamic_pointer_cast<SceneEntry>(cache_[i]);
        if (!scene) continue;
        SceneCatalog::Instance().RegisterScene(scene->SceneName(), [scene] { scene->Build(); });
        SceneOwners()[scene->SceneName()] = this;
    }
}

void Bundle::UnregisterScenes() {
    auto& owners = SceneOwners();
    for (const auto& name : sceneNames_) {
        auto it = owners.find(name);
        if (it == owners.end() || it->second != this) continue;
        owners.erase(it);
        if (Player::Exists()) SceneCatalog::Instance().UnregisterScene(name);
    }
}

std::vector<std::string> Bundle::AssetNames() const {
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e.kind != BundleEntryKind::Scene) out.push_back(e.name);
    return out;
}

bool Bundle::Contains(const std::string& name, BundleEntryKind kind) const {
    return FindEntry(name, kind).has_value();
}

std::optional<size_t> Bundle::FindEntry(const std::string& name, BundleEntryKind kind) const {
    auto [first, last] = byName_.equal_range(name);
    for (auto it = first; it != last; ++it)
        if (KindMatches(kind, entries_[it->second].kind)) return it->second;
    for (size_t i = 0; i < entries_.size(); ++i)
        if (KindMatches(kind, entries_[i].kind) && IgnoreCase::Equal(entries_[i].name, name)) return i;
    for (size_t i = 0; i < entries_.size(); ++i)
        if (KindMatches(kind, entries_[i].kind) && IgnoreCase::Equal(ShortName(entries_[i].name), name)) return i;
    return std::nullopt;
}

std::shared_ptr<Asset> Bundle::Load(const std::string& name, BundleEntryKind kind) {
    if (!loaded_) {
        Log::Error("Bundle '" + name_ + "' is unloaded; cannot load '" + name + "'");
        return nullptr;
    }
    auto index = FindEntry(name, kind);
    return index ? LoadEntry(*index) : nullptr;
}

std::shared_ptr<Asset> Bundle::LoadEntry(size_t index) {
    if (cache_[index]) return cache_[index];
    const BundleTocEntry& e = entries_[index];
    std::vector<uint8_t> bytes;
    std::string error;
    std::shared_ptr<Asset> asset;
    try {
        if (reader_->ReadAt(e.offset, e.length, bytes, error)) {
            switch (e.kind) {
                case BundleEntryKind::Text:
                    asset = std::make_shared<TextAsset>(e.name, std::move(bytes));
                    break;
                case BundleEntryKind::ObjectTemplate: {
                    TemplateObject object;
                    if (BundleCodec::DecodeObject(bytes, object, error))
                        asset = std::make_shared<ObjectTemplate>(e.name, std::move(object));
                    break;
                }
                case BundleEntryKind::Manifest: {
                    BundleManifest::Entries manifest;
                    if (BundleCodec::DecodeManifest(bytes, manifest, error))
                        asset = std::make_shared<BundleManifest>(std::move(manifest), e.name);
                    break;
                }
                default:
                    error = "entry cannot be loaded";
                    break;
            }
        }
    } catch (const std::exception& ex) {
        asset.reset();
        error = ex.what();
    }
    if (!asset) {
        Log::Error("Bundle '" + name_ + "': " + BundleEntryKindName(e.kind) + " '" + e.name +
                   "' could not be loaded: " + error);
        return nullptr;
    }
    cache_[index] = asset;
    return asset;
}

std::shared_ptr<AssetLoadOperation> Bundle::LoadAsync(const std::string& name, BundleEntryKind kind) {
    auto op = std::make_shared<AssetLoadOperation>(name, kind);
    std::weak_ptr<Bundle> self = weak_from_this();
    MainThreadQueue::Post([op, self, name, kind] {
        auto bundle = self.lock();
        op->Complete(bundle ? bundle->Load(name, kind) : nullptr);
    });
    return op;
}

std::vector<std::shared_ptr<Asset>> Bundle::LoadAll(BundleEntryKind kind) {
    std::vector<std::shared_ptr<Asset>> out;
    if (!loaded_) return out;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!KindMatches(kind, entries_[i].kind)) continue;
        if (auto asset = LoadEntry(i)) out.push_back(std::move(asset));
    }
    return out;
}

void Bundle::Unload(bool unloadAllLoadedObjects) {
    if (!loaded_) return;
    auto keep = shared_from_this();  // the loaded list may hold the last reference
    loaded_ = false;
    UnregisterScenes();
    for (auto& asset : cache_) {
        if (asset && unloadAllLoadedObjects) asset->MarkDead();
        asset.reset();
    }
    reader_->Release();
    auto& loaded = Loaded();
    loaded.erase(std::remove(loaded.begin(), loaded.end(), keep), loaded.end());
}

size_t Bundle::FreeUnusedAssets() {
    size_t freed = 0;
    for (size_t i = 0; i < cache_.size(); ++i) {
        // Scenes stay while the bundle is loaded; the scene manager builds them.
        if (entries_[i].kind == BundleEntryKind::Scene) continue;
        if (cache_[i] && cache_[i].use_count() == 1) {
            cache_[i].reset();
            ++freed;
        }
    }
    return freed;
}

std::shared_ptr<FreeUnusedAssetsOperation> Bundle::FreeUnusedAssetsAsync() {
    ++g_unloadUnusedCount;
    auto op = std::make_shared<FreeUnusedAssetsOperation>();
    MainThreadQueue::Post([op] {
        size_t freed = 0;
        for (auto& bundle : LoadedBundles()) freed += bundle->FreeUnusedAssets();
        op->Complete(freed);
    });
    return op;
}

void Bundle::CollectGarbage() { ++g_collectCount; }

int64_t Bundle::CollectGarbageCount() { return g_collectCount; }

int64_t Bundle::FreeUnusedAssetsCount() { return g_unloadUnusedCount; }

std::vector<std::shared_ptr<Bundle>> Bundle::LoadedBundles() { return Loaded(); }

void Bundle::UnloadAll(bool unloadAllLoadedObjects) {
    for (auto& bundle : LoadedBundles()) bundle->Unload(unloadAllLoadedObjects);
}

}  // namespace engine
