#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ResManager/Bundles/ABInfoDict.h"
#include "ResManager/Bundles/ABInfoJson.h"
#include "ResManager/Config/ResConfig.h"
#include "ResManager/Formats/MixForm.h"
#include "ResManager/Manager/ResManager.h"
#include "engine/bundle/Bundle.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Player.h"
#include "tests/resmodule/ResConfigFixture.h"

namespace ResModule {

// Reaches the manager's private state: the bootstrap's settings and the maps.
class ResManagerTestAccess {
public:
    static void SetList(ResManager& m, const ABInfoDict& list) {
        m.abInfoDict = std::make_shared<ABInfoDictIgnoreCase>(list.CopyAs<StringCompareIgnoreCase, StringCompareIgnoreCase>());
    }
    static void SetManifest(ResManager& m, const engine::BundleManifest::Entries& entries) {
        m.abManifest = std::make_shared<engine::BundleManifest>(entries);
    }
    static void SetInited(ResManager& m, bool inited) { m.inited = inited; }
    static bool Inited(const ResManager& m) { return m.inited; }
    static bool HasList(const ResManager& m) { return m.abInfoDict != nullptr; }

    static std::shared_ptr<engine::Bundle> Loaded(const ResManager& m, const std::string& name) {
        const auto* b = m.loadedABDict.Find(name);
        return b ? *b : nullptr;
    }
    static std::vector<std::string> LoadedNames(const ResManager& m) { return m.loadedABDict.Names(); }
    static bool IsPendingBundle(const ResManager& m, const std::string& name) { return m.asyncLoadABDict.count(name) > 0; }
    static bool IsPendingAsset(const ResManager& m, const std::string& url) { return m.asyncLoadAssetDict.count(url) > 0; }
    static std::shared_ptr<engine::Stream> MixStream(const ResManager& m, const std::string& name) {
        const auto* s = m.abStreamAsyncDict.Find(name);
        return s ? *s : nullptr;
    }
    static size_t MixStreamCount(const ResManager& m) { return m.abStreamAsyncDict.Size(); }
    // The cache entry object of a path (its identity shows whether a load re-used it).
    static const std::weak_ptr<engine::Asset>* AssetEntry(const ResManager& m, const std::string& url) {
        const auto* e = m.loadedAssetDict.Find(url);
        return e ? e->get() : nullptr;
    }
    static int32_t RefCount(const ResManager& m, const std::string& path) {
        const auto* c = m.exAssetRefDict.Find(path);
        return c ? *c : 0;
    }
    static bool HasRef(const ResManager& m, const std::string& path) { return m.exAssetRefDict.Contains(path); }
    static engine::Task LoadInternal(ResManager& m, const std::string& name,
                                     std::shared_ptr<ResManager::BundleHandler> handler) {
        return m.LoadABInternalAsync(name, std::move(handler));
    }
    // A bundle load under way that never ends by itself.
    static std::shared_ptr<ResManager::BundleHandler> AddPendingBundle(ResManager& m, const std::string& name) {
        auto handle = std::make_shared<ResManager::BundleHandler>();
        m.asyncLoadABDict[name] = handle;
        return handle;
    }
    static void Unload(ResManager& m, const std::string& name, bool releaseAssets) {
        m.UnloadAssetBundle(name, releaseAssets);
    }
};

}  // namespace ResModule

// A player with a manual clock, a settings file, and bundles written into the
// package or persistent "res" folder in the stored form the loader expects.
class ResManagerFixture : public ResConfigFixture {
protected:
    using Access = ResModule::ResManagerTestAccess;
    using Status = ResModule::AsyncLoadStatus;

    enum class Where { Package, Persistent };
    enum class Form { Plain, Offset, Mix };

    void SetUp() override {
        ResConfigFixture::SetUp();
        WriteSettings(DefaultSettings());
        player = std::make_unique<engine::Player>(std::make_shared<engine::ManualClock>());
        log = std::make_unique<engine::LogCapture>();
    }
    void TearDown() override {
        player.reset();
        engine::Bundle::UnloadAll(true);
        log.reset();
        ResConfigFixture::TearDown();
    }

    ResModule::ResManager& M() { return ResModule::ResManager::Inst(); }

    // The form the loader uses for the name.
    static Form FormFor(const std::string& name) {
        if (name == ResModule::ResConfig::ABEntryName()) return Form::Plain;
        return ResModule::ResConfig::EncryptModeForAB(name) == ResModule::EncryptMode::Mix ? Form::Mix : Form::Offset;
    }

    // Writes the bundle under res/<fileName>, stored for `storedFor` (the file name
    // when not given) in `form` (the loader's form for that name when not given).
    void WriteBundle(const std::string& fileName, const engine::BundleWriter& writer, Where where = Where::Package,
                     std::optional<std::string> storedFor = std::nullopt, std::optional<Form> form = std::nullopt) {
        const std::string name = storedFor.value_or(fileName);
        const Form f = form.value_or(FormFor(name));
        std::vector<uint8_t> bytes = writer.Build();
        const auto config = ResModule::ResConfig::GetInstance();
        if (f == Form::Offset) {
            std::vector<uint8_t> filled(static_cast<size_t>(config->OffsetForAB(name)), 0x5A);
            filled.insert(filled.end(), bytes.begin(), bytes.end());
            bytes = std::move(filled);
        } else if (f == Form::Mix) {
            ResModule::MixForm::Apply(config->MixCodeForAB(name), bytes, 0);
        }
        const auto dir = root / (where == Where::Package ? "package" : "persistent") / "res";
        const auto path = dir / fileName;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // A bundle with one text asset per path, the text being the path followed by tag.
    void WriteTextBundle(const std::string& fileName, const std::vector<std::string>& paths, const std::string& tag = "",
                         Where where = Where::Package) {
        engine::BundleWriter w(fileName);
        for (const auto& p : paths) w.AddTextAsset(p, std::string_view(p + tag));
        WriteBundle(fileName, w, where);
    }

    static ResModule::ABInfo Info(std::vector<std::string> assets = {}) {
        ResModule::ABInfo info;
        info.md5 = "0";
        info.SetAssets(assets);
        return info;
    }

    // The package's own list, "abinfo.json" beside its bundles.
    void WritePackagedList(const ResModule::ABInfoDict& list) {
        const auto path = root / "package" / "res" / ResModule::ResConfig::ABInfoFile;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << ResModule::ABInfoJson::Write(list);
    }
    std::filesystem::path PathOf(const std::string& name, Where where) const {
        return root / (where == Where::Package ? "package" : "persistent") / "res" / name;
    }

    // Installs the list and manifest as the bootstrap would, and the ready flag.
    void Install(const std::vector<std::pair<std::string, std::vector<std::string>>>& list,
                 const engine::BundleManifest::Entries& manifest = {}, bool inited = true) {
        ResModule::ABInfoDict dict;
        for (const auto& [name, assets] : list) dict.Set(name, Info(assets));
        Access::SetList(M(), dict);
        Access::SetManifest(M(), manifest);
        Access::SetInited(M(), inited);
    }

    // Steps frames until the handle has ended; false when it never did.
    template <class H>
    bool Finish(const std::shared_ptr<H>& handle, int64_t maxFrames = 100) {
        return player->StepUntil([&] { return !handle->StillRunning(); }, maxFrames);
    }

    std::unique_ptr<engine::Player> player;
    std::unique_ptr<engine::LogCapture> log;
};
