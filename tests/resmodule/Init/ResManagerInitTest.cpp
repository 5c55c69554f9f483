#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "ResManager/Config/ResConfig.h"
#include "ResManager/Manager/ResManager.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/core/Preferences.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TaskRunner.h"
#include "engine/hotcode/HotCodeRuntime.h"
#include "engine/hotcode/MetadataImage.h"
#include "tests/resmodule/Manager/ResManagerFixture.h"
#include "tests/support/TestFiles.h"

using engine::LogLevel;
using ResModule::CodeEnType;
using ResModule::ResConfig;
using ResModule::ResManager;

namespace {

using Bytes = std::vector<uint8_t>;
using Assets = std::vector<std::pair<std::string, Bytes>>;

const std::string PackageA = "InitTestPackageA";
const std::string PackageB = "InitTestPackageB";

Bytes ReadFile(const std::string& path) {
    const std::string text = testsupport::TestFiles::Read(path);
    return Bytes(text.begin(), text.end());
}

Bytes PackageBytes(const std::string& name) {
    return ReadFile(name == PackageA ? INIT_TEST_PACKAGE_A_PATH : INIT_TEST_PACKAGE_B_PATH);
}

Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// A player, settings and bundles on disk, and a bootstrap run by hand.
class ResManagerInitTest : public ResManagerFixture {
protected:
    void SetUp() override {
        ResManagerFixture::SetUp();
        engine::HotCodeRuntime::Reset();
        packagesBefore = engine::HotCodeRuntime::LoadedPackages().size();
        ResManager::loginWatch.Reset();
        ResManager::loginWatch.Start();
        Settings({});
    }
    void TearDown() override {
        ResManager::loginWatch.Reset();
        engine::HotCodeRuntime::Reset();
        ResManagerFixture::TearDown();
    }

    void Settings(const std::vector<std::string>& order, int codeEnType = 1) {
        auto s = DefaultSettings();
        s["assemblyLoadOrder"] = order;
        s["codeEnType"] = codeEnType;
        WriteSettings(s);
    }

    void WriteManifestBundle(const engine::BundleManifest::Entries& entries, Where where = Where::Package) {
        engine::BundleWriter w(ResConfig::ABEntryName());
        w.SetManifest(entries);
        WriteBundle(ResConfig::ABEntryName(), w, where);
    }
    void WriteAssetBundle(const std::string& name, const Assets& assets, Where where = Where::Package) {
        engine::BundleWriter w(name);
        for (const auto& [asset, bytes] : assets) w.AddTextAsset(asset, bytes);
        WriteBundle(name, w, where);
    }
    // The package in the stored form of the type (any other value: plain).
    static Bytes Stored(const std::string& name, int codeEnType) {
        const auto config = ResConfig::GetInstance();
        const Bytes plain = PackageBytes(name);
        if (codeEnType == 1) return config->CodeEnV1(name, plain);
        if (codeEnType == 2) return config->CodeEnV2(name, plain);
        return plain;
    }

    std::shared_ptr<ResModule::ABInfoDict> List(const std::vector<std::string>& names) {
        auto list = std::make_shared<ResModule::ABInfoDict>();
        for (const auto& n : names) list->Set(n, Info());
        return list;
    }

    // Runs the bootstrap to its end; false when it did not end within maxFrames.
    bool RunInit(const std::shared_ptr<ResModule::ABInfoDict>& list, ResManager::ProgressCallback progress = nullptr,
                 int32_t version = 7, int64_t maxFrames = 200) {
        auto runner = player->StartTask(ResManager::Init(version, list, std::move(progress)));
        return player->StepUntil([&] { return runner->Done(); }, maxFrames, 0.01);
    }

    std::vector<std::string> NewPackages() const {
        auto all = engine::HotCodeRuntime::LoadedPackages();
        return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(packagesBefore), all.end());
    }

    // The info lines, in order, that begin with the prefix.
    std::vector<std::string> InfoStartingWith(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& t : log->Texts(LogLevel::Info))
            if (t.rfind(prefix, 0) == 0) out.push_back(t);
        return out;
    }

    static bool AllTimingsWritten() {
        for (const char* step : {"2.1", "3", "4", "5", "6", "7", "8"})
            if (!std::regex_match(engine::Preferences::GetString(std::string("GameEnterStep") + step),
                                  std::regex("[0-9]+")))
                return false;
        return true;
    }

    size_t packagesBefore = 0;
};

TEST_F(ResManagerInitTest, BootstrapLoadsManifestMetadataAndPackagesInOrderAndBecomesReady) {
    const std::string entry = ResConfig::ABEntryName();
    Settings({PackageB + "," + PackageA, PackageB});
    WriteManifestBundle({{"ui/main", {"ui/common"}}});
    const Bytes broken = BytesOf("AOTM");
    WriteAssetBundle("aotgenericassembly", {{"DemoCore.meta", engine::MetadataImage::Build("DemoCore", "generic")},
                                            {"Broken.meta", broken}});
    WriteAssetBundle("hotupdateassembly0", {{PackageA, Stored(PackageA, 1)}, {PackageB, Stored(PackageB, 1)}});
    WriteAssetBundle("hotupdateassembly1", {{PackageB, Stored(PackageB, 1)}});
    WriteTextBundle("ui/main", {"m"});
    WriteTextBundle("ui/common", {"c"});
    engine::Preferences::SetInt("EnterGameProgressValue", 3);

    auto list = List({entry, "aotgenericassembly", "hotupdateassembly0", "hotupdateassembly1", "ui/main", "ui/common"});
    std::vector<float> progress;
    ASSERT_TRUE(RunInit(list, [&](float p) { progress.push_back(p); }));

    EXPECT_TRUE(Access::Inited(M()));
    EXPECT_EQ(M().version, 7);
    EXPECT_EQ(progress, (std::vector<float>{0.5f, 0.6f, 0.7f}));
    EXPECT_EQ(NewPackages(), (std::vector<std::string>{PackageB, PackageA, PackageB}));
    EXPECT_EQ(InfoStartingWith("Assembly.Load:"),
              (std::vector<std::string>{"Assembly.Load:" + PackageB, "Assembly.Load:" + PackageA,
                                        "Assembly.Load:" + PackageB}));

    engine::MetadataImage parsed;
    const std::string brokenResult = engine::MetadataLoadResultName(engine::MetadataImage::Parse(broken, parsed));
    EXPECT_EQ(InfoStartingWith("LoadMetadataForAOTAssembly:"),
              (std::vector<std::string>{"LoadMetadataForAOTAssembly:DemoCore.meta. ret:OK",
                                        "LoadMetadataForAOTAssembly:Broken.meta. ret:" + brokenResult}));
    EXPECT_TRUE(engine::HotCodeRuntime::HasMetadataFor("DemoCore"));

    // Every bundle of the bootstrap is let go: the manifest's without its objects.
    EXPECT_TRUE(log->Has(LogLevel::Info, "UnloadAssetBundle " + entry + " False"));
    for (const char* name : {"aotgenericassembly", "hotupdateassembly0", "hotupdateassembly1"})
        EXPECT_TRUE(log->Has(LogLevel::Info, std::string("UnloadAssetBundle ") + name + " True")) << name;
    EXPECT_TRUE(Access::LoadedNames(M()).empty());
    EXPECT_TRUE(engine::Bundle::LoadedBundles().empty());

    // Timing lines: the fixed ones first, each step's text with its milliseconds.
    const auto steps = InfoStartingWith("Step");
    ASSERT_EQ(steps.size(), 7u);
    EXPECT_TRUE(std::regex_match(steps[0], std::regex("Step2\\.1:热更框架初始化 -> [0-9]+ms")));
    EXPECT_TRUE(std::regex_match(steps[1], std::regex("Step3:下载AB依赖 -> [0-9]+ms")));
    EXPECT_TRUE(std::regex_match(steps[2], std::regex("Step4:加载AB依赖 -> [0-9]+ms")));
    for (const char* text : {"Step5:下载补充元数据", "Step6:加载补充元数据", "Step7:下载热更代码", "Step8:加载热更代码"})
        EXPECT_TRUE(std::any_of(steps.begin(), steps.end(), [&](const std::string& s) {
            return std::regex_match(s, std::regex(std::string(text) + " -> [0-9]+ms"));
        })) << text;
    EXPECT_TRUE(AllTimingsWritten());
    EXPECT_EQ(engine::Preferences::GetString("GameEnterStep2.1"), "0");
    EXPECT_GT(std::stoll(engine::Preferences::GetString("GameEnterStep3")), 0);  // the manifest took a frame

    // The flags are added to what was there; the timings' saves store them.
    EXPECT_EQ(engine::Preferences::GetInt("EnterGameProgressValue"), 3 | 4 | 8);
    engine::Preferences::Reload();
    EXPECT_EQ(engine::Preferences::GetInt("EnterGameProgressValue") & (3 | 4), 3 | 4);

    // The manifest serves the dependency loads; the list is the manager's own copy.
    auto handle = M().LoadAssetBundleAsync("ui/main");
    ASSERT_TRUE(Finish(handle));
    EXPECT_NE(Access::Loaded(M(), "ui/common"), nullptr);
    list->Set("late/bundle", Info());
    EXPECT_EQ(M().FindABByPrefix("late"), std::nullopt);
}

struct FormCase {
    int codeEnType;
    bool loads;
};

class ResManagerInitFormTest : public ResManagerInitTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(ResManagerInitFormTest, CodePackageIsDecodedByTheConfiguredForm) {
    const FormCase c = GetParam();
    Settings({PackageA}, c.codeEnType);
    WriteAssetBundle("hotupdateassembly0", {{PackageA, Stored(PackageA, c.codeEnType)}});
    ASSERT_TRUE(RunInit(List({"hotupdateassembly0"})));

    EXPECT_TRUE(Access::Inited(M()));
    EXPECT_TRUE(log->Has(LogLevel::Info, "Assembly.Load:" + PackageA));
    EXPECT_EQ(NewPackages(), c.loads ? std::vector<std::string>{PackageA} : std::vector<std::string>{});
    EXPECT_FALSE(log->HasFragment(LogLevel::Error, "Assembly.Load fail"));
}

INSTANTIATE_TEST_SUITE_P(Forms, ResManagerInitFormTest,
                         ::testing::Values(FormCase{0, true}, FormCase{1, true}, FormCase{2, true},
                                           FormCase{7, false}),
                         [](const auto& info) { return "type" + std::to_string(info.param.codeEnType); });

TEST_F(ResManagerInitTest, NamesTheBundleLacksAndPackagesThatFailAreSkipped) {
    Settings({PackageA + ",,Missing,Broken," + PackageB}, 0);
    WriteAssetBundle("hotupdateassembly0",
                     {{PackageA, PackageBytes(PackageA)}, {"Broken", BytesOf("not a library")}, {PackageB, PackageBytes(PackageB)}});
    ASSERT_TRUE(RunInit(List({"hotupdateassembly0"})));

    EXPECT_TRUE(Access::Inited(M()));
    EXPECT_EQ(NewPackages(), (std::vector<std::string>{PackageA, PackageB}));
    EXPECT_TRUE(log->Has(LogLevel::Error, "Cannot find assembly: in hotupdateassembly0"));
    EXPECT_TRUE(log->Has(LogLevel::Error, "Cannot find assembly:Missing in hotupdateassembly0"));
    EXPECT_TRUE(log->HasFragment(LogLevel::Error, "Assembly.Load fail:Broken"));
    EXPECT_FALSE(log->Has(LogLevel::Info, "Assembly.Load:Missing"));
    EXPECT_TRUE(log->Has(LogLevel::Info, "Assembly.Load:Broken"));
}

// A stored code bundle whose package cannot be decoded or loaded, or a stored manifest
// bundle whose manifest cannot be read, is deleted, so that the next start fetches it;
// a packaged file stays, and a name the bundle does not hold deletes nothing.
TEST_F(ResManagerInitTest, AStoredBundleWhosePackageOrManifestFailsIsDeleted) {
    struct Case {
        std::string what;
        std::string bundle;
        std::string order;
        Where where;
        bool deleted;
    };
    const std::string code = "hotupdateassembly0";
    const std::string manifest = ResConfig::ABEntryName();
    const std::vector<Case> cases{
        {"a package that cannot be loaded", code, "Broken", Where::Persistent, true},
        {"a package that cannot be decoded", code, "Scrambled", Where::Persistent, true},
        {"the same in the package", code, "Broken", Where::Package, false},
        {"a name the bundle does not hold", code, "Missing", Where::Persistent, false},
        {"a manifest that cannot be read", manifest, "", Where::Persistent, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(root / "persistent" / "res");
        std::filesystem::remove_all(root / "package" / "res");
        Settings({c.order}, c.order == "Scrambled" ? 2 : 0);
        // Stored in the form of the other type: its tag is not there to take off.
        WriteAssetBundle(code, {{"Broken", BytesOf("not a library")}, {"Scrambled", Stored(PackageA, 1)}},
                         c.bundle == code ? c.where : Where::Package);
        WriteManifestBundle({{"DamagedEntry", {code}}}, c.bundle == manifest ? c.where : Where::Package);
        const auto path = PathOf(c.bundle, c.where);
        // The manifest's dependency count runs past its end.
        if (c.bundle == manifest) {
            ASSERT_TRUE(testsupport::TestFiles::Overwrite(path, std::string("DamagedEntry\x01\0\0\0", 16),
                                                          "DamagedEntry\xff\xff\xff\xff"));
        }
        log->Clear();
        ASSERT_TRUE(RunInit(List({manifest, code})));

        EXPECT_TRUE(Access::Inited(M()));
        EXPECT_EQ(std::filesystem::exists(path), !c.deleted);
        EXPECT_EQ(log->Has(LogLevel::Warning, "ResManager: deleted the damaged bundle file " + path.string()), c.deleted);
    }
}

TEST_F(ResManagerInitTest, EmptyLoadOrderOpensNoCodeBundleAndStillWritesEveryTiming) {
    WriteAssetBundle("aotgenericassembly", {{"DemoCore.meta", engine::MetadataImage::Build("DemoCore", "g")}});
    WriteAssetBundle("hotupdateassembly0", {{PackageA, Stored(PackageA, 1)}});
    ASSERT_TRUE(RunInit(List({"aotgenericassembly", "hotupdateassembly0"})));  // no progress callback

    EXPECT_TRUE(Access::Inited(M()));
    EXPECT_TRUE(NewPackages().empty());
    EXPECT_FALSE(log->HasFragment(LogLevel::Info, "UnloadAssetBundle hotupdateassembly0"));
    EXPECT_FALSE(log->HasFragment(LogLevel::Error, "hotupdateassembly"));
    EXPECT_TRUE(AllTimingsWritten());
    EXPECT_TRUE(engine::HotCodeRuntime::HasMetadataFor("DemoCore"));
}

TEST_F(ResManagerInitTest, MissingAndBrokenBundlesDoNotHoldTheStartUp) {
    // No manifest file, no metadata bundle in the list, bundle 0 listed without a
    // file, bundle 1 not listed; bundle 2 is fine.
    Settings({PackageB, PackageB, PackageA});
    WriteAssetBundle("hotupdateassembly2", {{PackageA, Stored(PackageA, 1)}});
    std::vector<float> progress;
    ASSERT_TRUE(RunInit(List({ResConfig::ABEntryName(), "hotupdateassembly0", "hotupdateassembly2"}),
                        [&](float p) { progress.push_back(p); }));

    EXPECT_TRUE(Access::Inited(M()));
    EXPECT_EQ(NewPackages(), std::vector<std::string>{PackageA});
    EXPECT_TRUE(log->Has(LogLevel::Error, "load ab fail:" + ResConfig::ABEntryName()));
    EXPECT_TRUE(log->Has(LogLevel::Error, "cannot find ab for prefix: aotgenericassembly"));
    EXPECT_TRUE(log->Has(LogLevel::Error, "load ab fail:hotupdateassembly0"));
    EXPECT_TRUE(log->Has(LogLevel::Error, "cannot find ab for prefix: hotupdateassembly1"));
    EXPECT_TRUE(AllTimingsWritten());
    EXPECT_EQ(progress, (std::vector<float>{0.5f, 0.6f, 0.7f}));
}

TEST_F(ResManagerInitTest, BundleOneIsNotTakenForBundleTen) {
    std::vector<std::string> order(11, "");
    order[1] = PackageA;
    order[10] = PackageB;
    Settings(order);
    WriteAssetBundle("hotupdateassembly1", {{PackageA, Stored(PackageA, 1)}});
    WriteAssetBundle("hotupdateassembly10", {{PackageB, Stored(PackageB, 1)}});
    ASSERT_TRUE(RunInit(List({"hotupdateassembly10", "hotupdateassembly1"})));

    EXPECT_TRUE(Access::Inited(M()));
    EXPECT_EQ(NewPackages(), (std::vector<std::string>{PackageA, PackageB}));
    EXPECT_FALSE(log->HasFragment(LogLevel::Error, "Cannot find assembly"));
    EXPECT_TRUE(log->Has(LogLevel::Error, "cannot find ab for prefix: hotupdateassembly2"));
}

TEST_F(ResManagerInitTest, ManagerDestroyedWhileBootstrapRunsEndsIt) {
    WriteManifestBundle({});
    WriteAssetBundle("aotgenericassembly", {{"DemoCore.meta", engine::MetadataImage::Build("DemoCore", "g")}});
    WriteAssetBundle("hotupdateassembly0", {{PackageA, Stored(PackageA, 1)}});
    Settings({PackageA});
    // While the manifest opens (inside the caller's task), and while the loads run
    // on the manager's own object.
    for (const std::string moment : {"", "Step4:"}) {
        SCOPED_TRACE(moment);
        log->Clear();
        auto runner = player->StartTask(
            ResManager::Init(1, List({ResConfig::ABEntryName(), "aotgenericassembly", "hotupdateassembly0"}), nullptr));
        if (!moment.empty()) {
            ASSERT_TRUE(player->StepUntil([&] { return !InfoStartingWith(moment).empty(); }, 20));
        }
        // Held, so that what the bootstrap might still do to it shows.
        const auto object = M().Object().shared_from_this();
        const ResManager& destroyed = M();
        object->DestroyNow();
        ASSERT_TRUE(player->StepUntil([&] { return runner->Done(); }, 20));
        EXPECT_TRUE(log->Has(LogLevel::Error, "ResManager destroyed before Init ended"));
        EXPECT_FALSE(Access::Inited(destroyed));
        EXPECT_FALSE(ResManager::HasInst());  // and it made no new one
        player->StepFrame();
        engine::Bundle::UnloadAll(true);
    }
}

}  // namespace
