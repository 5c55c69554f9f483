/*
 * Drives the manager's unused-bundle sweep frame by frame and checks which bundles survive it,
 * which unloads it logs and how many collection passes it makes. Each test installs a list, writes
 * matching bundle files and loads them through the manager before it starts the sweep. Results are
 * read from the manager's loaded map and the captured log, so the log must hold no older lines
 * wherever its whole content is compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ResManager/Manager/ResManager.h"
#include "engine/bundle/TextAsset.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/SceneObject.h"
#include "tests/resmodule/Manager/ResManagerFixture.h"

using engine::LogLevel;
using engine::TextAsset;
using ResModule::ResManager;

namespace {

class ResManagerSweepTest : public ResManagerFixture {
protected:
    // A null handle leaves nothing to step, so the check on the loaded map covers both outcomes. A
    // failed ASSERT leaves only this helper, not the calling test.
    void Load(const std::string& name) {
        if (auto handle = M().LoadAssetBundleAsync(name)) {
            ASSERT_TRUE(Finish(handle)) << name;
        }
        ASSERT_NE(Access::Loaded(M(), name), nullptr) << name;
    }
    void WriteSceneBundle(const std::string& name, const std::string& scene) {
        engine::BundleWriter w(name);
        w.AddScene(scene, {engine::TemplateObject{scene + "Root", {}}});
        WriteBundle(name, w);
    }
    // The manager's asset cache holds weak pointers, so a caller that drops the result leaves the
    // asset unused. EXPECT is used because ASSERT cannot appear in a function that returns a
    // value.
    std::shared_ptr<TextAsset> LoadText(const std::string& url) {
        std::shared_ptr<TextAsset> got;
        auto handle = M().LoadAssetAsync<TextAsset>(url, [&](std::shared_ptr<TextAsset> t) { got = t; });
        if (handle) {
            EXPECT_TRUE(Finish(handle));
        }
        return got;
    }
    // False means that the sweep had not ended within 20 frames.
    bool RunSweep(engine::TaskRunner*& out) {
        auto runner = player->StartTask(M().ReleaseUnused());
        out = runner.get();
        return player->StepUntil([&] { return runner->Done(); }, 20);
    }
};

TEST_F(ResManagerSweepTest, KeepsWhatIsNeededAndWhatItDependsOnAndUnloadsTheRest) {
    Install({{"scenea", {}},
             {"sceneb", {}},
             {"ui/used", {"Assets/used.txt"}},
             {"ui/refd", {"Assets/refd.txt"}},
             {"ui/idle", {"Assets/idle.txt"}},
             {"dep/x", {"Assets/x.txt"}},
             {"dep/y", {"Assets/y.txt"}},
             {"dep/case", {"Assets/case.txt"}},
             {"ui/pending", {"Assets/pending.txt"}},
             {"dep/p", {"Assets/p.txt"}}},
            {{"ui/used", {"dep/x", "dep/case"}}, {"dep/x", {"dep/y"}}, {"ui/pending", {"dep/p"}}});
    WriteSceneBundle("scenea", "SceneA");
    WriteSceneBundle("sceneb", "SceneB");
    for (const std::string name : {"used", "refd", "idle"}) WriteTextBundle("ui/" + name, {"Assets/" + name + ".txt"});
    for (const std::string name : {"x", "y", "p"}) WriteTextBundle("dep/" + name, {"Assets/" + name + ".txt"});
    // Loaded under another letter case than the manifest names it.
    WriteTextBundle("Dep/Case", {"Assets/case.txt"});
    // Absent from the installed list, and expected to stay loaded although nothing uses it.
    WriteTextBundle("extra/unlisted", {"Assets/unlisted.txt"});

    // Order matters: the unload lines and the remaining names are compared below as exact
    // sequences, and both follow the order of loading.
    for (const std::string name : {"scenea", "sceneb", "ui/refd", "dep/p", "Dep/Case", "extra/unlisted"}) Load(name);
    auto used = LoadText("Assets/used.txt");  // loads ui/used with dep/x and dep/y
    ASSERT_NE(used, nullptr);
    LoadText("Assets/idle.txt");  // nothing holds it: freed by the sweep's first steps
    // Only the path is counted; the asset itself is never loaded, so the count alone must keep
    // ui/refd.
    M().RetainAsset("Assets/refd.txt");
    // ui/pending has no file and never finishes, so dep/p is needed in both sweeps as its
    // dependency.
    Access::AddPendingBundle(M(), "ui/pending");
    auto scene = engine::SceneCatalog::Instance().LoadSceneAsync("SceneA");
    ASSERT_TRUE(player->StepUntil([&] { return scene->IsDone(); }));
    log->Clear();

    // The counters are static and may already be above zero, so only differences are compared.
    const auto collects = engine::Bundle::CollectGarbageCount();
    const auto frees = engine::Bundle::FreeUnusedAssetsCount();
    engine::TaskRunner* runner = nullptr;
    const auto start = player->FrameCount();
    ASSERT_TRUE(RunSweep(runner));
    EXPECT_GE(player->FrameCount() - start, 4);  // the first steps take four frames at least
    EXPECT_EQ(engine::Bundle::CollectGarbageCount() - collects, 2);
    EXPECT_EQ(engine::Bundle::FreeUnusedAssetsCount() - frees, 2);
    EXPECT_TRUE(log->Has(LogLevel::Info, R"({"Assets/refd.txt":1})"));

    const std::vector<std::string> kept = {"scenea", "ui/refd", "dep/p", "extra/unlisted", "ui/used", "dep/x", "dep/y"};
    for (const auto& name : kept) EXPECT_NE(Access::Loaded(M(), name), nullptr) << name;
    // Ten bundles were loaded and three are unloaded, which leaves the seven in kept; together
    // with the loop this rules out any extra one.
    EXPECT_EQ(Access::LoadedNames(M()).size(), kept.size());
    EXPECT_EQ(log->Texts(LogLevel::Info),
              (std::vector<std::string>{R"({"Assets/refd.txt":1})", "UnloadAssetBundle sceneb True",
                                        "UnloadAssetBundle Dep/Case True", "UnloadAssetBundle ui/idle True"}));
    EXPECT_TRUE(used->IsAlive());

    // The live asset gone and the count given back: its bundle and dependencies go too.
    used.reset();
    M().ReleaseAsset("Assets/refd.txt");
    ASSERT_TRUE(RunSweep(runner));
    // What remains is held by the open scene, by the pending load, or by being unlisted.
    EXPECT_EQ(Access::LoadedNames(M()), (std::vector<std::string>{"scenea", "dep/p", "extra/unlisted"}));
}

TEST_F(ResManagerSweepTest, BeforeInitialisationItOnlyFreesUnusedAssets) {
    Install({{"ui/idle", {"Assets/idle.txt"}}}, {}, false);
    WriteTextBundle("ui/idle", {"Assets/idle.txt"});
    Load("ui/idle");
    const auto collects = engine::Bundle::CollectGarbageCount();
    const auto frees = engine::Bundle::FreeUnusedAssetsCount();
    M().PostReleaseUnused();
    // No runner is at hand to wait on here, so a fixed number of frames is stepped.
    for (int i = 0; i < 8; ++i) player->StepFrame();
    EXPECT_EQ(engine::Bundle::CollectGarbageCount() - collects, 2);
    EXPECT_EQ(engine::Bundle::FreeUnusedAssetsCount() - frees, 2);
    EXPECT_TRUE(log->Has(LogLevel::Info, "{}"));
    EXPECT_NE(Access::Loaded(M(), "ui/idle"), nullptr);
    EXPECT_FALSE(log->HasFragment(LogLevel::Info, "UnloadAssetBundle"));
}

TEST_F(ResManagerSweepTest, SweepOnAnotherObjectStopsWhenTheManagerGoes) {
    Install({{"ui/idle", {"Assets/idle.txt"}}});
    WriteTextBundle("ui/idle", {"Assets/idle.txt"});
    Load("ui/idle");
    auto runner = player->StartTask(M().ReleaseUnused());
    // The player runs the task, so it outlives the manager's object and must end by itself.
    // ui/idle is unused and would otherwise be unloaded, so the missing log line shows that the
    // sweep stopped early.
    M().Object().DestroyNow();
    ASSERT_TRUE(player->StepUntil([&] { return runner->Done(); }, 20));
    EXPECT_FALSE(log->HasFragment(LogLevel::Info, "UnloadAssetBundle"));
}

}  // namespace
