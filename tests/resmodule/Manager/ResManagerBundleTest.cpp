/*
 * Tests how the manager opens, shares, fails and unloads bundles, and what becomes of running
 * loads when the manager is destroyed. A request by name either answers at once with a null handle
 * or joins or starts a pending load, which waits for the direct dependencies, opens the file in
 * the form its name calls for and then finishes the handle. Loaded bundles, pending loads and the
 * open streams of mix bundles are the shared state, and the tests read it through Access. Tests
 * install a bundle list and write the files first, then step frames until the handle ends. The
 * last test drives a handle by itself, without a manager.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "ResManager/Manager/ResManager.h"
#include "engine/bundle/ObjectTemplate.h"
#include "engine/bundle/TextAsset.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Device.h"
#include "tests/resmodule/Manager/ResManagerFixture.h"

using engine::LogLevel;
using ResModule::ResConfig;
using ResModule::ResManager;

namespace {

class ResManagerBundleTest : public ResManagerFixture {};

// Gives the same marker for a null bundle and for a missing asset, so a test can compare the
// result directly after a failed load.
std::string TextOf(const std::shared_ptr<engine::Bundle>& bundle, const std::string& name) {
    auto asset = bundle ? bundle->Load<engine::TextAsset>(name) : nullptr;
    return asset ? asset->Text() : "<none>";
}

TEST_F(ResManagerBundleTest, InstanceIsOneKeptObjectAndIsMadeAnewAfterDestruction) {
    ResManager& m = M();
    EXPECT_EQ(&m, &ResManager::Inst());
    auto* object = engine::SceneObject::Find("ResManager");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object, &m.Object());
    EXPECT_TRUE(object->SurvivesSceneLoad());
    EXPECT_FALSE(m.clientInfo.Tishen);
    EXPECT_FALSE(m.clientInfo.NoticeURL.has_value());
    EXPECT_FALSE(Access::Inited(m));

    // A loaded mix bundle keeps its stream open until the manager goes.
    Install({{"HotUpdateAssembly0", {"a.bytes"}}});
    WriteTextBundle("HotUpdateAssembly0", {"a.bytes"});
    auto handle = m.LoadAssetBundleAsync("HotUpdateAssembly0");
    ASSERT_TRUE(Finish(handle));
    // The stream and the bundle are held here by shared pointers, so their state can still be
    // asked for after the manager is gone.
    auto stream = Access::MixStream(m, "HotUpdateAssembly0");
    ASSERT_NE(stream, nullptr);
    auto bundle = Access::Loaded(m, "HotUpdateAssembly0");
    EXPECT_FALSE(stream->IsClosed());

    object->DestroyNow();
    EXPECT_FALSE(ResManager::HasInst());
    EXPECT_TRUE(stream->IsClosed());
    EXPECT_TRUE(bundle->IsLoaded());  // bundles stay loaded

    ResManager& fresh = ResManager::Inst();
    EXPECT_TRUE(ResManager::HasInst());
    EXPECT_FALSE(Access::Inited(fresh));
    EXPECT_FALSE(Access::HasList(fresh));
    // The bundle is still loaded in the engine, but the new manager starts with an empty table and
    // does not know of it.
    EXPECT_EQ(Access::Loaded(fresh, "HotUpdateAssembly0"), nullptr);
}

TEST_F(ResManagerBundleTest, ReviewFlagOfTheAddressesIsTheClientConfigurations) {
    // The same configuration object is used throughout. The path changes from Online to Audit and
    // back only because the flag is read from the manager on each call, with false as the answer
    // when there is no manager.
    const auto config = ResConfig::GetInstance();
    EXPECT_NE(config->GetResVersionPath(false).find("/Online/"), std::string::npos);
    M().clientInfo.Tishen = true;
    EXPECT_NE(config->GetResVersionPath(false).find("/Audit/"), std::string::npos);
    M().Object().DestroyNow();
    EXPECT_NE(config->GetResVersionPath(false).find("/Online/"), std::string::npos);
    EXPECT_FALSE(ResManager::HasInst());  // reading the flag makes no manager
}

TEST_F(ResManagerBundleTest, OpensEachStoredForm) {
    auto settings = DefaultSettings();
    // This leaves extra/listed as the only entry, so HotUpdateAssembly0 and AOTGenericAssembly in
    // the table below take the mix form by their names and not through this setting.
    settings["mixBundles"] = {"extra/listed"};
    WriteSettings(settings);
    const std::string manifest = ResConfig::ABEntryName();
    struct Case {
        std::string name;
        Form form;
    };
    const std::vector<Case> cases = {
        {manifest, Form::Plain},
        {"ui/main", Form::Offset},
        {"HotUpdateAssembly0", Form::Mix},
        {"AOTGenericAssembly", Form::Mix},
        {"extra/listed", Form::Mix},
    };
    std::vector<std::pair<std::string, std::vector<std::string>>> list;
    for (const auto& c : cases) list.push_back({c.name, {c.name + ".txt"}});
    Install(list);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Checks the expected form before anything is loaded, so that a wrong row in the table is
        // not mistaken for a fault in opening the file.
        ASSERT_EQ(FormFor(c.name), c.form);
        WriteTextBundle(c.name, {c.name + ".txt"}, "!");
        std::shared_ptr<engine::Bundle> got;
        auto handle = M().LoadAssetBundleAsync(c.name, [&](std::shared_ptr<engine::Bundle> b) { got = b; });
        ASSERT_NE(handle, nullptr);
        ASSERT_TRUE(Finish(handle));
        EXPECT_EQ(handle->Status, Status::Succeeded);
        EXPECT_EQ(handle->ErrorMsg, "");
        EXPECT_EQ(got, Access::Loaded(M(), c.name));
        EXPECT_EQ(TextOf(got, c.name + ".txt"), c.name + ".txt!");
        // Only the mix form reads through a stream that has to stay open as long as the bundle.
        // For the other forms no stream may be recorded.
        EXPECT_EQ(Access::MixStream(M(), c.name) != nullptr, c.form == Form::Mix);
        EXPECT_FALSE(Access::IsPendingBundle(M(), c.name));
    }
}

TEST_F(ResManagerBundleTest, LoadedBundleAnswersAtOnceInAnyLetterCase) {
    Install({{"ui/main", {}}});
    WriteTextBundle("ui/main", {"x"});
    ASSERT_TRUE(Finish(M().LoadAssetBundleAsync("ui/main")));
    const auto loaded = Access::Loaded(M(), "ui/main");

    std::shared_ptr<engine::Bundle> got;
    // A loaded bundle is found regardless of letter case. The null handle says that the callback
    // has already run, so nobody should wait on it.
    EXPECT_EQ(M().LoadAssetBundleAsync("UI/MAIN", [&](std::shared_ptr<engine::Bundle> b) { got = b; }), nullptr);
    EXPECT_EQ(got, loaded);
    EXPECT_EQ(M().LoadAssetBundleAsync("ui/main"), nullptr);
}

// Pending loads are told apart by exact spelling, loaded bundles are not. Two spellings can
// therefore load at the same time, and the manager has to settle on one bundle when both have
// opened.
TEST_F(ResManagerBundleTest, RequestsSpelledAlikeShareOneLoadAndAnotherCaseStartsItsOwn) {
    Install({{"ui/main", {}}});
    WriteTextBundle("ui/main", {"x"});
    // The same bundle stored for the other spelling, at that spelling's path.
    engine::BundleWriter w("ui/main");
    w.AddTextAsset("x", std::string_view("x"));
    WriteBundle("UI/Main", w);

    std::vector<std::string> order;
    auto first = M().LoadAssetBundleAsync("ui/main", [&](std::shared_ptr<engine::Bundle> b) { order.push_back(b ? "1" : "1-none"); });
    auto second = M().LoadAssetBundleAsync("ui/main", [&](std::shared_ptr<engine::Bundle> b) { order.push_back(b ? "2" : "2-none"); });
    auto other = M().LoadAssetBundleAsync("UI/Main", [&](std::shared_ptr<engine::Bundle> b) { order.push_back(b ? "3" : "3-none"); });
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
    // Never finished inside the request; a bundle without dependencies opens in the next frame.
    EXPECT_EQ(first->Status, Status::Loading);
    EXPECT_TRUE(order.empty());
    player->StepFrame();
    EXPECT_EQ(first->Status, Status::Succeeded);
    EXPECT_EQ(other->Status, Status::Succeeded);
    EXPECT_EQ(order, (std::vector<std::string>{"1", "2", "3"}));
    // One bundle for the name: the copy that came second was let go again.
    EXPECT_EQ(engine::Bundle::LoadedBundles().size(), 1u);
    // The table keeps the name from the load that finished first.
    EXPECT_EQ(Access::LoadedNames(M()), std::vector<std::string>{"ui/main"});
}

TEST_F(ResManagerBundleTest, DirectDependenciesLoadFirstSideBySideAndAFailedOneCountsAsDone) {
    // ui/main needs common/a and common/missing, and common/a in turn needs base. No file is
    // written for common/missing, so the chain holds one failing dependency next to one that has
    // its own dependency.
    Install({{"ui/main", {}}, {"common/a", {}}, {"common/missing", {}}, {"base", {}}},
            {{"ui/main", {"common/a", "common/missing"}}, {"common/a", {"base"}}});
    WriteTextBundle("ui/main", {"x"});
    WriteTextBundle("common/a", {"y"});
    WriteTextBundle("base", {"z"});

    std::vector<std::string> order;
    auto note = [&](const std::string& name) {
        // The callback runs long after note has returned, so the name is captured by value and
        // only the outer list by reference. An entry reads like common/missing-none@1: the name, a
        // mark for a null bundle and the frame in which the callback ran.
        return [&order, name](std::shared_ptr<engine::Bundle> b) {
            order.push_back(name + (b ? "" : "-none") + "@" + std::to_string(engine::Player::Instance().FrameCount()));
        };
    };
    auto handle = M().LoadAssetBundleAsync("ui/main", note("ui/main"));
    // The dependencies are pending at once; joining them observes their ends.
    for (const char* dep : {"common/a", "common/missing", "base"}) {
        // Even base, a dependency of a dependency, is pending when the first call returns, because
        // the requests go down the whole chain without waiting for a frame.
        ASSERT_TRUE(Access::IsPendingBundle(M(), dep)) << dep;
        M().LoadAssetBundleAsync(dep, note(dep));
    }
    ASSERT_TRUE(Finish(handle));
    EXPECT_EQ(handle->Status, Status::Succeeded);
    // base and common/missing wait for nothing and end in frame 1, which shows that they run side
    // by side. common/a follows two frames after base, and ui/main two frames after common/a. The
    // failed dependency neither holds ui/main back nor makes it fail.
    EXPECT_EQ(order, (std::vector<std::string>{"base@1", "common/missing-none@1", "common/a@3", "ui/main@5"}));
    EXPECT_TRUE(log->Has(LogLevel::Error, "load ab fail:common/missing"));
}

TEST_F(ResManagerBundleTest, DependencyCycleDoesNotWaitForEver) {
    // a needs b, b needs c and c needs a again. If each load waited for its dependency without a
    // check for the cycle, none of the three could ever open, and the limit of 10 would fail the
    // test.
    Install({{"a", {}}, {"b", {}}, {"c", {}}}, {{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}});
    for (const char* n : {"a", "b", "c"}) WriteTextBundle(n, {n});
    auto handle = M().LoadAssetBundleAsync("a");
    ASSERT_TRUE(Finish(handle, 10));
    EXPECT_EQ(handle->Status, Status::Succeeded);
    // The handle of a may end before the other members of the cycle have, so the test steps on
    // until all three are in the table.
    ASSERT_TRUE(player->StepUntil([&] { return Access::LoadedNames(M()).size() == 3; }, 10));
}

TEST_F(ResManagerBundleTest, PersistentCopyIsOpenedBeforeThePackagedOne) {
    Install({{"ui/main", {"t"}}});
    WriteTextBundle("ui/main", {"t"}, "-package");
    // Both copies carry the same bundle name and differ only in the text, so the suffix tells
    // which file was opened.
    WriteTextBundle("ui/main", {"t"}, "-persistent", Where::Persistent);
    std::shared_ptr<engine::Bundle> got;
    ASSERT_TRUE(Finish(M().LoadAssetBundleAsync("ui/main", [&](std::shared_ptr<engine::Bundle> b) { got = b; })));
    EXPECT_EQ(TextOf(got, "t"), "t-persistent");
}

// Each file lies where the request looks for it but is stored with the form and parameters of
// another spelling. The load works them out from the requested name as written, so it reads the
// file wrongly and has to fail.
TEST_F(ResManagerBundleTest, FormAndParametersFollowTheNameExactlyAsRequested) {
    const std::string manifest = ResConfig::ABEntryName();
    std::string lowerManifest = manifest;
    // The character is converted to unsigned first because tolower is undefined for negative
    // values.
    for (char& c : lowerManifest) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    ASSERT_NE(lowerManifest, manifest);
    const auto config = ResConfig::GetInstance();
    // These checks make the test meaningful. If two spellings happened to share an offset or a mix
    // code, the file would open correctly and the expected failure would not come.
    ASSERT_NE(config->OffsetForAB(lowerManifest), 0);
    ASSERT_NE(config->MixCodeForAB("hotupdateassembly0"), config->MixCodeForAB("HotUpdateAssembly0"));
    ASSERT_NE(config->OffsetForAB("UI/Main"), config->OffsetForAB("ui/main"));

    struct Case {
        std::string request;  // also the file's name
        std::string storedFor;
        Form form;
    };
    const std::vector<Case> cases = {
        {lowerManifest, manifest, Form::Plain},  // plain only under the exact name
        {"hotupdateassembly0", "HotUpdateAssembly0", Form::Mix},
        {"UI/Main", "ui/main", Form::Offset},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        engine::BundleWriter w(c.storedFor);
        w.AddTextAsset("t", std::string_view("t"));
        WriteBundle(c.request, w, Where::Package, c.storedFor, c.form);
        auto handle = M().LoadAssetBundleAsync(c.request);
        ASSERT_TRUE(Finish(handle));
        EXPECT_EQ(handle->Status, Status::Failed);
        EXPECT_EQ(handle->ErrorMsg, "load ab fail:" + c.request);
    }
    // The failed mix load must not leave its stream behind in the table.
    EXPECT_EQ(Access::MixStreamCount(M()), 0u);
}

TEST_F(ResManagerBundleTest, FailedLoadReportsAndTheNextRequestTriesAgain) {
    Install({{"ui/main", {"t"}}, {"HotUpdateAssembly1", {"t"}}});
    // Runs once for a bundle opened by offset and once for a mix bundle, since the latter also has
    // a stream to clean up.
    for (const std::string name : {"ui/main", "HotUpdateAssembly1"}) {
        SCOPED_TRACE(name);
        std::vector<std::string> got;
        // One callback serves both requests, so got collects none from the failure and then bundle
        // from the second try.
        auto cb = [&](std::shared_ptr<engine::Bundle> b) { got.push_back(b ? "bundle" : "none"); };
        auto handle = M().LoadAssetBundleAsync(name, cb);
        ASSERT_TRUE(Finish(handle));
        EXPECT_EQ(handle->Status, Status::Failed);
        EXPECT_EQ(handle->ErrorMsg, "load ab fail:" + name);
        EXPECT_TRUE(log->Has(LogLevel::Error, "load ab fail:" + name));
        EXPECT_EQ(got, std::vector<std::string>{"none"});
        EXPECT_FALSE(Access::IsPendingBundle(M(), name));
        EXPECT_EQ(Access::MixStream(M(), name), nullptr);

        // The file appears only now. The second request succeeds because a failure is not
        // remembered: its pending entry is gone and nothing was put in the table.
        WriteTextBundle(name, {"t"});
        auto again = M().LoadAssetBundleAsync(name, cb);
        ASSERT_NE(again, nullptr);
        ASSERT_TRUE(Finish(again));
        EXPECT_EQ(again->Status, Status::Succeeded);
        EXPECT_EQ(got, (std::vector<std::string>{"none", "bundle"}));
    }
}

TEST_F(ResManagerBundleTest, ARequestFromAFailedLoadsCallbackStartsANewLoad) {
    Install({{"ui/main", {"t"}}});
    std::vector<std::string> got;
    std::shared_ptr<ResManager::BundleHandler> retry;
    auto handle = M().LoadAssetBundleAsync("ui/main", [&](std::shared_ptr<engine::Bundle> b) {
        got.push_back(b ? "bundle" : "none");
        if (b) return;
        WriteTextBundle("ui/main", {"t"});
        // The pending entry has to be removed before the callbacks run. Otherwise this request
        // would join the handle that is just finishing, and its own callback might never be
        // called.
        retry = M().LoadAssetBundleAsync("ui/main", [&](std::shared_ptr<engine::Bundle> again) {
            got.push_back(again ? "bundle" : "none");
        });
    });
    ASSERT_TRUE(Finish(handle));
    ASSERT_NE(retry, nullptr);
    EXPECT_NE(retry, handle);
    ASSERT_TRUE(Finish(retry));
    EXPECT_EQ(retry->Status, Status::Succeeded);
    EXPECT_EQ(got, (std::vector<std::string>{"none", "bundle"}));
}

TEST_F(ResManagerBundleTest, DamagedMixBundleFailsAndItsStreamIsClosed) {
    Install({{"HotUpdateAssembly0", {"t"}}});
    WriteTextBundle("HotUpdateAssembly0", {"t"});
    // Cut the file short: the table of contents lies beyond its end.
    const auto path = root / "package" / "res" / "HotUpdateAssembly0";
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    auto handle = M().LoadAssetBundleAsync("HotUpdateAssembly0");
    ASSERT_TRUE(Finish(handle));
    EXPECT_EQ(handle->Status, Status::Failed);
    // A stream that stayed open after the failure would be counted here.
    EXPECT_EQ(Access::MixStreamCount(M()), 0u);
    // Nothing holds the file any more: it can be replaced and loaded.
    WriteTextBundle("HotUpdateAssembly0", {"t"});
    auto again = M().LoadAssetBundleAsync("HotUpdateAssembly0");
    ASSERT_TRUE(Finish(again));
    EXPECT_EQ(again->Status, Status::Succeeded);
}

// Only a persistent copy can be fetched again; a packaged file stays whatever it holds.
TEST_F(ResManagerBundleTest, DamagedPersistentFileIsDeletedAfterTheFailedLoad) {
    Install({{"ui/main", {"t"}}, {"HotUpdateAssembly0", {"t"}}});
    struct Case {
        std::string name;
        Where where;
        bool deleted;
    };
    // The first two rows cover both ways of opening a persistent file. The last has the same
    // damage in the package, where the file must stay.
    for (const auto& c : {Case{"ui/main", Where::Persistent, true}, Case{"HotUpdateAssembly0", Where::Persistent, true},
                          Case{"ui/main", Where::Package, false}}) {
        SCOPED_TRACE(c.name + (c.deleted ? " persistent" : " packaged"));
        // Removes what an earlier round left behind. A persistent copy would be opened before the
        // packaged one and would spoil the last case.
        std::filesystem::remove_all(root / "persistent" / "res");
        WriteTextBundle(c.name, {"t"}, "-package");
        // In the persistent cases this adds a second file next to the packaged one. In the
        // packaged case it overwrites the file written just above.
        WriteTextBundle(c.name, {"t"}, "", c.where);
        // Cut short: the table of contents lies beyond the end.
        const auto path = root / (c.where == Where::Package ? "package" : "persistent") / "res" / c.name;
        std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
        // The warning is checked per round. Without clearing, the lines of the first two rounds
        // would still be found in the third, which expects none.
        log->Clear();
        auto handle = M().LoadAssetBundleAsync(c.name);
        ASSERT_TRUE(Finish(handle));
        EXPECT_EQ(handle->Status, Status::Failed);
        EXPECT_EQ(std::filesystem::exists(path), !c.deleted);
        EXPECT_EQ(log->HasFragment(LogLevel::Warning, "deleted the damaged bundle file"), c.deleted);
        if (!c.deleted) continue;
        // The packaged file, an older version, does not stand in for it until the copy
        // is fetched again.
        std::shared_ptr<engine::Bundle> got;
        ASSERT_TRUE(Finish(M().LoadAssetBundleAsync(c.name, [&](std::shared_ptr<engine::Bundle> b) { got = b; })));
        // A fall back to the package would give t-package here. The load fails instead, and the
        // callback gets null.
        EXPECT_EQ(TextOf(got, "t"), "<none>");
    }
}

// Sets the flag once the handle has ended, whether it succeeded or failed. The handle is taken by
// value so that the coroutine keeps it alive, while the flag belongs to the caller and must
// outlive the task.
engine::Task WaitOn(std::shared_ptr<ResManager::BundleHandler> handle, bool* ended) {
    co_await handle;
    *ended = true;
}

// Only the loads that wait for a bundle fail: the manager's tasks stop with it.
TEST_F(ResManagerBundleTest, LoadsWaitingForTheirBundleFailWhenTheManagerGoesAndALateFileIsClosed) {
    Install({{"ui/main", {"Assets/a.txt"}}, {"entryscene", {}}});
    WriteTextBundle("ui/main", {"Assets/a.txt"});
    engine::BundleWriter w("entryscene");
    w.AddScene("EntryScene", {engine::TemplateObject{"GameRoot", {}}});
    WriteBundle("entryscene", w);

    std::vector<std::string> got;
    // The three requests are made in one frame, so neither bundle has opened yet. The asset load
    // waits on the same bundle load as the first request, the scene load on the other bundle.
    auto bundle = M().LoadAssetBundleAsync("ui/main", [&](auto b) { got.push_back(b ? "bundle" : "no bundle"); });
    auto asset = M().LoadAssetAsync<engine::TextAsset>("Assets/a.txt",
                                                       [&](auto a) { got.push_back(a ? "asset" : "no asset"); });
    auto scene = M().LoadSceneAsync("EntryScene", [&](auto op) { got.push_back(op ? "scene" : "no scene"); });
    bool waited = false;
    // The task is started on the player and not on the manager, so it survives the destruction
    // below and can see the handle end.
    player->StartTask(WaitOn(bundle, &waited));

    M().Object().DestroyNow();
    // No frame has been stepped since the destruction, so the handles must have been failed inside
    // DestroyNow itself. Each one gets the error text of its own kind of load.
    EXPECT_EQ(bundle->Status, Status::Failed);
    EXPECT_EQ(bundle->ErrorMsg, "load ab fail:ui/main");
    EXPECT_EQ(asset->Status, Status::Failed);
    EXPECT_EQ(asset->ErrorMsg, "load asset fail:Assets/a.txt");
    EXPECT_EQ(scene->Status, Status::Failed);
    EXPECT_EQ(scene->ErrorMsg, "load scene fail:EntryScene");
    // Each bundle's callbacks in request order; the bundles in no order.
    EXPECT_EQ(got.size(), 3u);
    EXPECT_EQ(std::count(got.begin(), got.end(), "no scene"), 1);
    // The request for the bundle registered before the asset load did, so its callback has to come
    // first.
    EXPECT_LT(std::find(got.begin(), got.end(), "no bundle"), std::find(got.begin(), got.end(), "no asset"));

    // The files were opening: they are closed as soon as they open.
    ASSERT_TRUE(player->StepUntil([&] { return engine::MainThreadQueue::Empty(); }, 10));
    // The waiting task gets one more frame to resume before its flag is checked.
    player->StepFrame();
    EXPECT_TRUE(waited);
    EXPECT_TRUE(engine::Bundle::LoadedBundles().empty());
    EXPECT_EQ(engine::SceneObject::Find("GameRoot"), nullptr);
    // The count is still 3, so the files that opened late did not run the callbacks a second time.
    EXPECT_EQ(got.size(), 3u);
}

// The engine finishes what it was handed; the handles end as they would have.
TEST_F(ResManagerBundleTest, LoadsPastTheirBundleCompleteWhenTheManagerGoes) {
    Install({{"ui/main", {"Assets/a.txt"}}, {"entryscene", {}}});
    WriteTextBundle("ui/main", {"Assets/a.txt"});
    engine::BundleWriter w("entryscene");
    w.AddScene("EntryScene", {engine::TemplateObject{"GameRoot", {}}});
    WriteBundle("entryscene", w);
    // With both bundles loaded beforehand, the requests below go straight to the engine. Once
    // there, they no longer depend on a task of the manager.
    ASSERT_TRUE(Finish(M().LoadAssetBundleAsync("ui/main")));
    ASSERT_TRUE(Finish(M().LoadAssetBundleAsync("entryscene")));

    std::vector<std::string> got;
    auto asset = M().LoadAssetAsync<engine::TextAsset>("Assets/a.txt", [&](std::shared_ptr<engine::TextAsset> a) {
        got.push_back(a ? a->Text() : "no asset");
    });
    auto scene = M().LoadSceneAsync("EntryScene", [&](auto op) { got.push_back(op ? op->SceneName() : "no scene"); });
    ASSERT_NE(asset, nullptr);
    M().Object().DestroyNow();
    // Still loading after the manager is gone, in contrast to the loads above that were waiting
    // for their bundle and failed at once.
    EXPECT_EQ(asset->Status, Status::Loading);
    EXPECT_EQ(scene->Status, Status::Loading);

    ASSERT_TRUE(player->StepUntil([&] { return !asset->StillRunning() && !scene->StillRunning(); }, 10));
    EXPECT_EQ(asset->Status, Status::Succeeded);
    EXPECT_EQ(scene->Status, Status::Succeeded);
    EXPECT_EQ(asset->ErrorMsg, "");
    EXPECT_EQ(scene->ErrorMsg, "");
    // The text bundle stores each asset's own path as its text when no suffix is given, so the
    // first entry is the content that was loaded and not just a name.
    EXPECT_EQ(got, (std::vector<std::string>{"Assets/a.txt", "EntryScene"}));
    EXPECT_EQ(engine::SceneCatalog::Instance().ActiveSceneName(), "EntryScene");
    EXPECT_FALSE(log->HasFragment(LogLevel::Error, "fail:"));
}

TEST_F(ResManagerBundleTest, FixedRoleLoadsFinishTheirHandlerAndLeaveRequestsAlone) {
    Install({{"ui/main", {"t"}}});
    WriteTextBundle("ui/main", {"t"});
    auto requested = M().LoadAssetBundleAsync("ui/main");
    // This handler is made by the test and handed in, so it is a different object from the one the
    // request returned. Both have to finish, and only one bundle may remain loaded.
    auto own = std::make_shared<ResManager::BundleHandler>();
    player->StartTask(Access::LoadInternal(M(), "ui/main", own));
    ASSERT_TRUE(Finish(own));
    ASSERT_TRUE(Finish(requested));
    EXPECT_EQ(own->Status, Status::Succeeded);
    EXPECT_EQ(requested->Status, Status::Succeeded);
    EXPECT_EQ(engine::Bundle::LoadedBundles().size(), 1u);
}

TEST_F(ResManagerBundleTest, FindABByPrefixTakesTheFirstMatchInListOrder) {
    // The order is chosen on purpose: the longer name stands before the one that equals the
    // prefix, and a differently cased EntryScene stands before entryscene_x.
    Install({{"hotupdateassembly10", {}}, {"hotupdateassembly1", {}}, {"EntryScene", {}}, {"entryscene_x", {}}});
    // The first name that begins with the prefix wins, even though the next one matches it
    // exactly. The empty prefix matches any name and therefore gives the first entry.
    EXPECT_EQ(M().FindABByPrefix("hotupdateassembly1"), "hotupdateassembly10");
    EXPECT_EQ(M().FindABByPrefix(""), "hotupdateassembly10");
    // The comparison respects letter case and skips EntryScene. Callers that want another
    // behaviour have to lower-case the prefix first.
    EXPECT_EQ(M().FindABByPrefix("entryscene"), "entryscene_x");
    EXPECT_FALSE(log->HasFragment(LogLevel::Error, "cannot find"));
    EXPECT_EQ(M().FindABByPrefix("Hot"), std::nullopt);
    EXPECT_TRUE(log->Has(LogLevel::Error, "cannot find ab for prefix: Hot"));
}

TEST_F(ResManagerBundleTest, PreloadsWaitForInitialisation) {
    Install({{"ui/main", {}}}, {}, false);
    WriteTextBundle("ui/main", {"t"});
    // Before initialisation this call does nothing and logs nothing, while the waiting form below
    // logs an error. Both leave no pending load.
    M().PreloadAB("UI");
    EXPECT_FALSE(Access::IsPendingBundle(M(), "ui/main"));
    EXPECT_TRUE(log->Lines().empty());

    auto runner = player->StartTask(M().WaitPreloadAB("UI"));
    EXPECT_TRUE(runner->Done());  // ends at once
    EXPECT_TRUE(log->Has(LogLevel::Error, "ResManager not init"));
    EXPECT_FALSE(Access::IsPendingBundle(M(), "ui/main"));
}

TEST_F(ResManagerBundleTest, PreloadsFindTheBundleByTheLowerCasedPrefix) {
    Install({{"ui/main", {}}, {"ui/other", {}}});
    WriteTextBundle("ui/main", {"t"});
    WriteTextBundle("ui/other", {"t"});
    M().PreloadAB("UI/Main");
    EXPECT_TRUE(Access::IsPendingBundle(M(), "ui/main"));

    auto runner = player->StartTask(M().WaitPreloadAB("UI/OTHER"));
    // The task waits for the bundle, so it cannot be done yet. Compare the uninitialised case
    // above, where it ends inside StartTask.
    EXPECT_FALSE(runner->Done());
    ASSERT_TRUE(player->StepUntil([&] { return runner->Done(); }, 10));
    EXPECT_NE(Access::Loaded(M(), "ui/other"), nullptr);

    // Loaded already: no handle, one frame.
    runner = player->StartTask(M().WaitPreloadAB("ui/other"));
    EXPECT_FALSE(runner->Done());
    player->StepFrame();
    EXPECT_TRUE(runner->Done());

    // No match: the error reaches the caller after the lookup's error line.
    EXPECT_THROW(M().PreloadAB("nothing"), std::invalid_argument);
    EXPECT_TRUE(log->Has(LogLevel::Error, "cannot find ab for prefix: nothing"));
    bool raised = false;
    // The lambda is a temporary that is gone after this statement, and a coroutine does not copy
    // its captures. The manager and the flag are therefore passed as parameters, which refer to
    // objects that outlive the task.
    player->StartTask([](ResManager& m, bool& raised) -> engine::Task {
        try {
            co_await m.WaitPreloadAB("Nope");
        } catch (const std::invalid_argument&) {
            raised = true;
        }
    }(M(), raised));
    // No frame is stepped in between, so the lookup and its exception happen during the first run
    // of the task.
    EXPECT_TRUE(raised);
    EXPECT_TRUE(log->Has(LogLevel::Error, "cannot find ab for prefix: nope"));
}

TEST_F(ResManagerBundleTest, PrefixesAreLowerCasedUnderTheDeviceCulture) {
    // The second name begins with the dotless i, so the two entries differ only in their first
    // letter. No files are written, because the test only looks at which load becomes pending.
    Install({{"icons", {}}, {"\u0131cons", {}}});
    M().PreloadAB("ICONS");
    EXPECT_TRUE(Access::IsPendingBundle(M(), "icons"));

    engine::Device::Instance().culture = "tr-TR";  // capital I lower-cases to dotless i
    M().PreloadAB("ICONS");
    EXPECT_TRUE(Access::IsPendingBundle(M(), "\u0131cons"));
    // Scene names are lower-cased by the same rule. Intro becomes a word with a dotless i, which
    // matches neither entry, so the request throws.
    EXPECT_THROW(M().LoadSceneAsync("Intro"), std::invalid_argument);
    EXPECT_TRUE(log->Has(LogLevel::Error, "cannot find ab for prefix: \u0131ntro"));
}

TEST_F(ResManagerBundleTest, UnloadingReleasesTheBundleItsObjectsAndItsStream) {
    Install({{"HotUpdateAssembly0", {"t"}}, {"ui/main", {"t"}}});
    WriteTextBundle("HotUpdateAssembly0", {"t"});
    WriteTextBundle("ui/main", {"t"});
    ASSERT_TRUE(Finish(M().LoadAssetBundleAsync("HotUpdateAssembly0")));
    ASSERT_TRUE(Finish(M().LoadAssetBundleAsync("ui/main")));
    auto mix = Access::Loaded(M(), "HotUpdateAssembly0");
    auto stream = Access::MixStream(M(), "HotUpdateAssembly0");
    auto kept = mix->Load<engine::TextAsset>("t");
    auto plain = Access::Loaded(M(), "ui/main");
    auto dropped = plain->Load<engine::TextAsset>("t");

    // The name is given in lower case and still finds the bundle. The log line repeats it as it
    // was passed, not as it was stored.
    Access::Unload(M(), "hotupdateassembly0", false);
    EXPECT_FALSE(mix->IsLoaded());
    EXPECT_TRUE(stream->IsClosed());
    // With false the bundle and its stream go but the objects loaded from it stay usable. With
    // true, as for ui/main below, they are destroyed too.
    EXPECT_TRUE(kept->IsAlive());
    EXPECT_TRUE(log->Has(LogLevel::Info, "UnloadAssetBundle hotupdateassembly0 False"));

    Access::Unload(M(), "ui/main", true);
    EXPECT_FALSE(dropped->IsAlive());
    EXPECT_TRUE(log->Has(LogLevel::Info, "UnloadAssetBundle ui/main True"));
    EXPECT_TRUE(Access::LoadedNames(M()).empty());
    // Not loaded: nothing to do.
    Access::Unload(M(), "ui/main", true);
    // The repeated call added no line, so the message stands for a real unload and not merely for
    // a request.
    EXPECT_EQ(log->Count(LogLevel::Info, "UnloadAssetBundle ui/main True"), 1);
}

TEST_F(ResManagerBundleTest, HandleFinishesOnceWithItsStatusSetBeforeTheCallbacks) {
    using Handler = ResModule::AsyncLoadHandler<engine::TextAsset>;
    auto text = std::make_shared<engine::TextAsset>("a.txt", std::vector<uint8_t>{'a'});
    auto object = std::make_shared<engine::ObjectTemplate>("Assets/x.prefab", engine::TemplateObject{"x", {}});

    Handler ok;
    std::vector<std::string> seen;
    // The first callback throws on purpose. The fault is logged, and the second callback must
    // still run.
    ok.OnFinish.push_back([&](std::shared_ptr<engine::TextAsset>) { throw std::runtime_error("game fault"); });
    ok.OnFinish.push_back([&](std::shared_ptr<engine::TextAsset> t) {
        // The status is read inside the callback, which shows that it is set before the callbacks
        // are run.
        seen.push_back((ok.Status == Status::Succeeded ? "ok:" : "?:") + (t ? t->Name() : "none"));
    });
    ok.Complete(text);
    // The first outcome is final. This late error changes neither status nor message and does not
    // run the callbacks again, so seen keeps its single entry.
    ok.Error("late");
    EXPECT_EQ(ok.Status, Status::Succeeded);
    EXPECT_EQ(ok.ErrorMsg, "");
    EXPECT_EQ(seen, std::vector<std::string>{"ok:a.txt"});  // a throwing callback stops no other
    EXPECT_TRUE(log->HasFragment(LogLevel::Error, "game fault"));

    struct Case {
        ResModule::LoadedObject ret;
        std::string error;
    };
    // The object is of a type that the handler cannot deliver. Its path and type open the message,
    // and for a null object that part is simply empty, which is why the second text starts with a
    // space.
    const std::vector<Case> cases = {
        {object, "Assets/x.prefab (engine::ObjectTemplate) is not a engine::TextAsset"},
        {nullptr, " is not a engine::TextAsset"},
    };
    for (const auto& c : cases) {
        Handler bad;
        std::vector<std::string> got;
        bad.OnFinish.push_back([&](std::shared_ptr<engine::TextAsset> t) {
            got.push_back((bad.Status == Status::Failed ? "failed:" : "?:") + std::string(t ? "asset" : "none"));
        });
        bad.Complete(c.ret);
        EXPECT_EQ(bad.Status, Status::Failed);
        EXPECT_EQ(bad.ErrorMsg, c.error);
        EXPECT_TRUE(log->Has(LogLevel::Error, c.error));
        // A wrong type reaches the callback as null with the status already set to failed, and the
        // callback runs once.
        EXPECT_EQ(got, std::vector<std::string>{"failed:none"});
        EXPECT_FALSE(bad.StillRunning());
    }
}

}  // namespace
