// The hot-code bootstrap: the manager's copy of the bundle list, the dependency
// manifest, the supplementary metadata and the code packages, then the ready flag.
#include <algorithm>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ResManager/Config/ResConfig.h"
#include "ResManager/Manager/ResManager.h"
#include "ResManager/Util/StartupRecords.h"
#include "engine/bundle/TextAsset.h"
#include "engine/hotcode/HotCodeRuntime.h"
#include "engine/text/Culture.h"
#include "engine/text/TextParts.h"

namespace ResModule {

namespace {

std::string ElapsedText() { return std::to_string(ResManager::loginWatch.ElapsedMilliseconds()); }

void WriteTiming(const std::string& step) {
    StartupRecords::WriteTiming("GameEnterStep" + step, ResManager::loginWatch.ElapsedMilliseconds());
}

void LogTiming(const std::string& text) { ResManager::Log(text + " -> " + ElapsedText() + "ms"); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Code-package bundle `index`: the first list name that begins with the prefix and
// does not go on with a further digit, so that bundle 1 never takes the name of
// bundle 10. Letter case counts, as in every prefix lookup.
std::optional<std::string> FindCodeBundle(const ABInfoDictIgnoreCase* list, size_t index) {
    const std::string prefix =
        engine::Culture::Invariant().ToLower(ResConfig::HotUpdateAssemblyKey) + std::to_string(index);
    std::optional<std::string> found;
    if (list) {
        list->ForEach([&](std::string_view name, const ABInfo&) {
            if (found || !std::string_view(name).starts_with(prefix)) return;
            if (name.size() > prefix.size() && IsDigit(name[prefix.size()])) return;
            found = name;
        });
    }
    if (!found) engine::Log::Error("cannot find ab for prefix: " + prefix);
    return found;
}

std::span<const uint8_t> BytesOf(const std::vector<uint8_t>& bytes) { return {bytes.data(), bytes.size()}; }

// What one run of the bootstrap shares with the loads and callbacks it hands out.
struct InitRun {
    ResManager::ProgressCallback progressUpdate;
    std::shared_ptr<engine::Bundle> abEntry;
    std::optional<std::string> aotABName;
    bool aotLoaded = false;
    bool hotLoaded = false;

    void Progress(float value) const {
        if (progressUpdate) progressUpdate(value);
    }
};

}  // namespace

engine::Task ResManager::Init(int32_t version, std::shared_ptr<ABInfoDict> abInfoDict,
                              ProgressCallback progressUpdate) {
    auto run = std::make_shared<InitRun>();
    run->progressUpdate = std::move(progressUpdate);
    StartupRecords::AddProgressFlag(StartupRecords::BootstrapStarted);

    ResManager& manager = Inst();
    // Everything that touches the manager after a wait asks this first: the game
    // may destroy the manager's object while the bootstrap runs.
    const std::weak_ptr<char> life = manager.life_;
    // A list that no one else holds moves in; a long one costs a second copy otherwise.
    if (!abInfoDict) {
        manager.abInfoDict = std::make_shared<ABInfoDictIgnoreCase>();
    } else if (abInfoDict.use_count() == 1) {
        manager.abInfoDict = std::make_shared<ABInfoDictIgnoreCase>(
            std::move(*abInfoDict).MoveAs<StringCompareIgnoreCase, StringCompareIgnoreCase>());
    } else {
        manager.abInfoDict = std::make_shared<ABInfoDictIgnoreCase>(
            abInfoDict->CopyAs<StringCompareIgnoreCase, StringCompareIgnoreCase>());
    }
    abInfoDict.reset();
    manager.version = version;

    WriteTiming("2.1");
    LogTiming("Step2.1:热更框架初始化");

    const std::string entryName = ResConfig::ABEntryName();
    auto entryHandler = std::make_shared<BundleHandler>();
    entryHandler->OnFinish.push_back([run](std::shared_ptr<engine::Bundle> bundle) { run->abEntry = std::move(bundle); });
    co_await manager.LoadABInternalAsync(entryName, entryHandler);
    if (life.expired()) {
        engine::Log::Error("ResManager destroyed before Init ended");
        co_return;
    }

    run->Progress(0.5f);
    WriteTiming("3");
    LogTiming("Step3:下载AB依赖");

    // Without the manifest bundle (its load failed and was logged) bundles load
    // without dependencies.
    if (run->abEntry) {
        auto manifest = run->abEntry->Load<engine::BundleManifest>(engine::BundleManifest::AssetName);
        if (!manifest) {
            engine::Log::Error("cannot find manifest in " + entryName);
            if (run->abEntry->Contains(engine::BundleManifest::AssetName, engine::BundleEntryKind::Manifest))
                manager.BundleBytesFailed(entryName, *run->abEntry);
        }
        manager.abManifest = std::move(manifest);
        // The manifest object outlives its bundle.
        manager.UnloadAssetBundle(entryName, false);
        run->abEntry.reset();
    } else {
        manager.abManifest.reset();
    }

    WriteTiming("4");
    LogTiming("Step4:加载AB依赖");
    run->Progress(0.6f);

    // The metadata step. It also runs with no bundle, so that a missing or broken
    // metadata bundle cannot hold the start-up for good.
    auto metadataStep = [run, life, m = &manager](const std::shared_ptr<engine::Bundle>& bundle) {
        LogTiming("Step5:下载补充元数据");
        WriteTiming("5");
        if (bundle) {
            for (const auto& asset : bundle->LoadAll<engine::TextAsset>()) {
                const auto result =
                    engine::HotCodeRuntime::LoadSupplementaryMetadata(BytesOf(asset->Bytes()), engine::MetadataMode::Superset);
                Log("LoadMetadataForAOTAssembly:" + asset->Name() + ". ret:" + engine::MetadataLoadResultName(result));
            }
            if (!life.expired() && run->aotABName) m->UnloadAssetBundle(*run->aotABName, true);
        }
        LogTiming("Step6:加载补充元数据");
        WriteTiming("6");
        run->aotLoaded = true;
    };

    run->aotABName = manager.FindABByPrefix(engine::Culture::Invariant().ToLower(ResConfig::AOTGenericAssemblyKey));
    if (run->aotABName) {
        auto aotHandler = std::make_shared<BundleHandler>();
        aotHandler->OnFinish.push_back(metadataStep);
        manager.StartTask(manager.LoadABInternalAsync(*run->aotABName, aotHandler));
    } else {
        metadataStep(nullptr);
    }

    manager.StartTask(manager.LoadHotAB([run] {
        LogTiming("Step7:下载热更代码");
        WriteTiming("7");
        run->Progress(0.7f);
    }));
    manager.StartTask(manager.LoadHotAssembly([run] {
        LogTiming("Step8:加载热更代码");
        WriteTiming("8");
        run->hotLoaded = true;
    }));

    co_await engine::Until{[&run, &life] { return life.expired() || (run->aotLoaded && run->hotLoaded); }};
    if (life.expired()) {
        engine::Log::Error("ResManager destroyed before Init ended");
        co_return;
    }
    manager.inited = true;
    StartupRecords::AddProgressFlag(StartupRecords::BootstrapEnded);
}

engine::Task ResManager::LoadHotAB(std::function<void()> onFinish) {
    const size_t count = ResConfig::GetInstance()->assemblyLoadOrder.size();
    auto n = std::make_shared<size_t>(count);
    failedHotABs.clear();
    const std::weak_ptr<char> life = life_;
    for (size_t i = 0; i < count; ++i) {
        const auto name = FindCodeBundle(abInfoDict.get(), i);
        if (!name) {
            --*n;  // nothing to open: counts as ended
            continue;
        }
        auto handler = std::make_shared<BundleHandler>();
        handler->OnFinish.push_back([this, life, n, abName = *name](std::shared_ptr<engine::Bundle> bundle) {
            if (!bundle && !life.expired()) failedHotABs.push_back(abName);
            --*n;
        });
        StartTask(LoadABInternalAsync(*name, handler));
    }
    co_await engine::Until{[&n] { return *n == 0; }};
    if (onFinish) onFinish();
}

engine::Task ResManager::LoadHotAssembly(std::function<void()> onFinish) {
    const std::vector<std::string> order = ResConfig::GetInstance()->assemblyLoadOrder;
    for (size_t i = 0; i < order.size(); ++i) {
        const auto abName = FindCodeBundle(abInfoDict.get(), i);
        if (!abName) continue;
        co_await engine::Until{[this, &abName] {
            return loadedABDict.Contains(*abName) ||
                   std::find(failedHotABs.begin(), failedHotABs.end(), *abName) != failedHotABs.end();
        }};
        const auto* loaded = loadedABDict.Find(*abName);
        if (!loaded) continue;  // failed to open (logged by the loader)
        const std::shared_ptr<engine::Bundle> bundle = *loaded;

        for (const auto& name : engine::TextParts::Split(order[i], ",")) {  // empty parts and blanks kept
            // An empty name names no asset.
            auto asset = name.empty() ? nullptr : bundle->Load<engine::TextAsset>(name);
            if (!asset) {
                engine::Log::Error("Cannot find assembly:" + name + " in " + *abName);
                // Listed in the table but unreadable: the file is damaged.
                if (!name.empty() && bundle->Contains(name, engine::BundleEntryKind::Text))
                    BundleBytesFailed(*abName, *bundle);
                continue;
            }
            Log("Assembly.Load:" + name);
            const auto config = ResConfig::GetInstance();
            try {
                switch (config->codeEnType) {
                    case CodeEnType::None:
                        engine::HotCodeRuntime::LoadCodePackage(BytesOf(asset->Bytes()));
                        break;
                    case CodeEnType::V1:
                        engine::HotCodeRuntime::LoadCodePackage(BytesOf(config->CodeDeV1(name, BytesOf(asset->Bytes()))));
                        break;
                    case CodeEnType::V2:
                        engine::HotCodeRuntime::LoadCodePackage(BytesOf(config->CodeDeV2(name, BytesOf(asset->Bytes()))));
                        break;
                    default:
                        break;
                }
            } catch (const std::exception& e) {
                // One broken package must not stop the others or the start-up; the
                // bundle's copy is not to be used again.
                engine::Log::Error("Assembly.Load fail:" + name + " " + e.what());
                BundleBytesFailed(*abName, *bundle);
            }
        }
        UnloadAssetBundle(*abName, true);
    }
    if (onFinish) onFinish();
}

}  // namespace ResModule
