/*
 * Tests how the manager turns asset paths and scene names into loads, and how it counts references
 * held from outside. A request goes from its path to the first listed bundle that holds it, then
 * through that bundle's load to a handle, which ends as succeeded or failed and runs its
 * callbacks. A load that returns a null handle has already given its answer inside the call.
 * SetUpBundles has to come before LoadText, because the path is looked up in the installed lists
 * and the bundle is opened from the written files. Pending entries, cache entries and counts are
 * read through Access, and reported errors through log.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "ResManager/Launcher/LauncherScene.h"
#include "ResManager/Manager/PrefabRef.h"
#include "engine/core/ComponentRegistry.h"
#include "ResManager/Manager/ResManager.h"
#include "engine/bundle/ObjectTemplate.h"
#include "engine/bundle/TextAsset.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/SceneObject.h"
#include "tests/resmodule/Manager/ResManagerFixture.h"

using engine::LogLevel;
using engine::TextAsset;
using ResModule::ResManager;

namespace {

class ResManagerAssetTest : public ResManagerFixture {
protected:
    // ui/main holds two texts and an object template; ui/other one text.
    void SetUpBundles() {
        Install({{"ui/main", {"Assets/UI/a.txt", "Assets/UI/b.txt", "Assets/UI/x.prefab"}},
                 {"ui/other", {"Assets/UI/b.txt", "Assets/UI/c.txt"}}});
        // The text of b.txt differs from the one in ui/other, so a test can tell from the content
        // which bundle answered.
        engine::BundleWriter w("ui/main");
        w.AddTextAsset("Assets/UI/a.txt", std::string_view("A"));
        w.AddTextAsset("Assets/UI/b.txt", std::string_view("B-main"));
        w.AddObjectTemplate("Assets/UI/x.prefab", engine::TemplateObject{"x", {}});
        WriteBundle("ui/main", w);
        WriteTextBundle("ui/other", {"Assets/UI/b.txt", "Assets/UI/c.txt"});
    }

    // Gives back what the callback received, which is null after a failed load. A null handle
    // means the callback has already run inside the call, so there is nothing to wait for. The
    // callback writes to a local variable by reference, which works because Finish steps the load
    // to its end before this function returns.
    std::shared_ptr<TextAsset> LoadText(const std::string& url) {
        std::shared_ptr<TextAsset> got;
        auto handle = M().LoadAssetAsync<TextAsset>(url, [&](std::shared_ptr<TextAsset> t) { got = t; });
        if (handle) {
            EXPECT_TRUE(Finish(handle));
        }
        return got;
    }
};

TEST_F(ResManagerAssetTest, LiveCachedAssetAnswersAtOnce) {
    SetUpBundles();
    auto a = LoadText("Assets/UI/a.txt");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Text(), "A");

    std::shared_ptr<TextAsset> again;
    // The cache ignores letter case, so this other spelling finds the same object. The callback
    // has run by the time the call returns, which is why again can be compared without stepping a
    // frame.
    EXPECT_EQ(M().LoadAssetAsync<TextAsset>("assets/ui/A.TXT", [&](std::shared_ptr<TextAsset> t) { again = t; }),
              nullptr);
    EXPECT_EQ(again, a);
    EXPECT_EQ(M().LoadAssetAsync<TextAsset>("Assets/UI/a.txt"), nullptr);
    // A cached object of another type, with a callback: the cast fails to the caller.
    EXPECT_THROW(M().LoadAssetAsync<engine::ObjectTemplate>("Assets/UI/a.txt", [](auto) {}), std::bad_cast);
    // Without a callback nobody receives the object, so no cast takes place and the wrong type
    // goes unnoticed.
    EXPECT_EQ(M().LoadAssetAsync<engine::ObjectTemplate>("Assets/UI/a.txt"), nullptr);
}

TEST_F(ResManagerAssetTest, RequestsForOnePathShareOneLoadAndAnotherTypeIsRefused) {
    SetUpBundles();
    std::vector<std::shared_ptr<TextAsset>> got;
    // Both callbacks are attached to one handle. They run when it finishes, so got stays empty
    // until Finish below and then holds the same object twice.
    auto first = M().LoadAssetAsync<TextAsset>("Assets/UI/a.txt", [&](std::shared_ptr<TextAsset> t) { got.push_back(t); });
    auto second = M().LoadAssetAsync<TextAsset>("Assets/UI/a.txt", [&](std::shared_ptr<TextAsset> t) { got.push_back(t); });
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    // While the load is pending the type has to match even when no callback is given, unlike the
    // request for a cached object in the test above.
    EXPECT_THROW(M().LoadAssetAsync<engine::ObjectTemplate>("Assets/UI/a.txt"), std::runtime_error);
    EXPECT_TRUE(log->Has(LogLevel::Error, "LoadAssetAsync Callback Type Error"));

    ASSERT_TRUE(Finish(first));
    EXPECT_EQ(first->Status, Status::Succeeded);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_NE(got[0], nullptr);
    EXPECT_EQ(got[0], got[1]);
    EXPECT_FALSE(Access::IsPendingAsset(M(), "Assets/UI/a.txt"));
}

// The cache entry does not own the asset and outlives it. A dead asset is replaced inside the
// entry, so a pointer to the entry taken before the reload still leads to the current object.
TEST_F(ResManagerAssetTest, DestroyedEntryIsLoadedAgainIntoTheSameEntry) {
    SetUpBundles();
    auto a = LoadText("Assets/UI/a.txt");
    const auto* entry = Access::AssetEntry(M(), "Assets/UI/a.txt");
    ASSERT_NE(entry, nullptr);
    // Passing true destroys the objects loaded from the bundle. The test still holds a shared
    // pointer, so the C++ object exists, but IsAlive turns false, and that is what makes the next
    // request load again.
    Access::Unload(M(), "ui/main", true);
    EXPECT_FALSE(a->IsAlive());

    auto fresh = LoadText("ASSETS/UI/a.txt");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, a);
    // The reload was asked for in another letter case and still filled the old entry instead of
    // adding a second one.
    EXPECT_EQ(Access::AssetEntry(M(), "Assets/UI/a.txt"), entry);
    EXPECT_EQ(entry->lock(), fresh);
}

TEST_F(ResManagerAssetTest, AssetPathsResolveToTheFirstListedBundleInAnyCase) {
    SetUpBundles();
    EXPECT_EQ(M().GetABNameforPath("assets/ui/B.TXT"), "ui/main");
    EXPECT_EQ(M().GetABNameforPath("Assets/UI/c.txt"), "ui/other");
    // b.txt is listed in both bundles. The content B-main shows that the load follows the same
    // first match as the name lookup, since ui/other holds a different text under that path.
    auto b = LoadText("Assets/UI/b.txt");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Text(), "B-main");
}

TEST_F(ResManagerAssetTest, UnlistedPathIsLoggedOnceAndRefusedEveryTime) {
    SetUpBundles();
    // The second round has to throw like the first but add no log line. The failed request must
    // also leave no pending entry, or a later request would join a load that never runs.
    for (int i = 0; i < 2; ++i) {
        EXPECT_THROW(M().LoadAssetAsync<TextAsset>("Assets/none.txt"), std::invalid_argument);
        EXPECT_FALSE(Access::IsPendingAsset(M(), "Assets/none.txt"));
    }
    EXPECT_EQ(M().GetABNameforPath("assets/NONE.txt"), std::nullopt);
    EXPECT_EQ(log->Count(LogLevel::Error, "cannot find ab for asset: Assets/none.txt"), 1);
    EXPECT_EQ(log->Lines().size(), 1u);
}

TEST_F(ResManagerAssetTest, UnsortedAssetListMayHideAPath) {
    // The lookup halves the list, so it relies on the ordinal ignore-case order.
    Install({{"b", {"z.txt", "A.txt", "m.txt", "b.txt", "c.txt"}}});
    // With five entries the middle one is m.txt at index 2, so it is found at the first
    // comparison.
    EXPECT_EQ(M().GetABNameforPath("m.txt"), "b");
    // z.txt sorts after m.txt, so the search goes on among b.txt and c.txt and never looks at
    // index 0, where z.txt really is.
    EXPECT_EQ(M().GetABNameforPath("z.txt"), std::nullopt);
}

TEST_F(ResManagerAssetTest, MissingAssetOrFailedBundleFailsTheHandle) {
    SetUpBundles();
    // The new list names gone.txt, but the ui/main file written by SetUpBundles does not hold it.
    // For ui/lost no file is written at all, so that request fails one step earlier, at the
    // bundle.
    Install({{"ui/main", {"Assets/UI/a.txt", "Assets/UI/gone.txt", "Assets/UI/x.prefab"}}, {"ui/lost", {"lost.txt"}}});
    struct Case {
        std::string url;
        std::string error;
        bool typed;  // as an object template
    };
    const std::vector<Case> cases = {
        {"Assets/UI/gone.txt", " is not a engine::TextAsset", false},
        {"Assets/UI/a.txt", " is not a engine::ObjectTemplate", true},  // there, of another type
        {"lost.txt", "load asset fail:lost.txt", false},                // its bundle does not load
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        std::vector<std::string> got;
        std::shared_ptr<ResModule::IAsyncLoadHandler> handle;
        std::string error;
        Status status;
        // The two branches get handles of different types, so the error and the status are copied
        // out for the checks they share.
        if (c.typed) {
            auto h = M().LoadAssetAsync<engine::ObjectTemplate>(c.url, [&](auto t) { got.push_back(t ? "asset" : "none"); });
            ASSERT_TRUE(Finish(h));
            error = h->ErrorMsg;
            status = h->Status;
        } else {
            auto h = M().LoadAssetAsync<TextAsset>(c.url, [&](auto t) { got.push_back(t ? "asset" : "none"); });
            ASSERT_TRUE(Finish(h));
            error = h->ErrorMsg;
            status = h->Status;
        }
        EXPECT_EQ(status, Status::Failed);
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(log->Has(LogLevel::Error, c.error));
        // A failed load still runs its callback, exactly once and with null, so a caller that
        // waits for the callback is not left hanging.
        EXPECT_EQ(got, std::vector<std::string>{"none"});
        EXPECT_FALSE(Access::IsPendingAsset(M(), c.url));
    }
    // The entry of the missing asset refers to nothing.
    const auto* gone = Access::AssetEntry(M(), "Assets/UI/gone.txt");
    ASSERT_NE(gone, nullptr);
    EXPECT_EQ(gone->lock(), nullptr);
}

TEST_F(ResManagerAssetTest, EntrySceneLoadsFromTheFirstBundleNamedLikeIt) {
    // Two bundles start with the lower-cased scene name. Only entryscene_main gets a file, so the
    // load can succeed only if the first match in list order is taken.
    Install({{"ui/main", {}}, {"entryscene_main", {}}, {"entryscene_other", {}}});
    engine::BundleWriter w("entryscene_main");
    w.AddScene("EntryScene", {engine::TemplateObject{"GameRoot", {}}});
    WriteBundle("entryscene_main", w);
    // This object belongs to no loaded scene bundle and is not marked to survive, so the scene
    // load must remove it, while the manager's own object stays.
    engine::SceneObject::Create("LauncherThing");

    std::vector<std::shared_ptr<engine::SceneLoadOperation>> got;
    auto handle = M().LoadSceneAsync("EntryScene", [&](auto op) { got.push_back(op); });
    ASSERT_TRUE(Finish(handle));
    EXPECT_EQ(handle->Status, Status::Succeeded);
    ASSERT_EQ(got.size(), 1u);
    ASSERT_NE(got[0], nullptr);
    EXPECT_TRUE(got[0]->IsDone());
    EXPECT_EQ(got[0]->SceneName(), "EntryScene");
    EXPECT_NE(engine::SceneObject::Find("GameRoot"), nullptr);
    EXPECT_EQ(engine::SceneObject::Find("LauncherThing"), nullptr);
    EXPECT_TRUE(ResManager::HasInst());
    EXPECT_EQ(engine::SceneCatalog::Instance().ActiveSceneName(), "EntryScene");
    EXPECT_NE(Access::Loaded(M(), "entryscene_main"), nullptr);

    // Loaded already: the scene load starts inside the call.
    auto again = M().LoadSceneAsync("EntryScene");
    ASSERT_TRUE(Finish(again, 3));
    EXPECT_EQ(again->Status, Status::Succeeded);
}

TEST_F(ResManagerAssetTest, SceneRequestsThatCannotLoad) {
    // The last argument leaves the manager uninitialised. In that state a scene request returns a
    // handle that has already failed, with its callback already run, whereas after initialisation
    // an unknown scene name throws.
    Install({{"ui/main", {}}, {"badscene", {}}}, {}, false);
    std::vector<std::string> got;
    auto handle = M().LoadSceneAsync("EntryScene", [&](auto op) { got.push_back(op ? "op" : "none"); });
    EXPECT_EQ(handle->Status, Status::Failed);  // nothing waits on it for good
    EXPECT_EQ(handle->ErrorMsg, "ResManager not init");
    EXPECT_EQ(log->Count(LogLevel::Error, "ResManager not init"), 1);
    EXPECT_EQ(got, std::vector<std::string>{"none"});

    Access::SetInited(M(), true);
    EXPECT_THROW(M().LoadSceneAsync("EntryScene"), std::invalid_argument);
    EXPECT_TRUE(log->Has(LogLevel::Error, "cannot find ab for prefix: entryscene"));

    // A bundle without that scene: the scene load fails, and so does the handle.
    WriteTextBundle("badscene", {"t"});
    auto bad = M().LoadSceneAsync("BadScene");
    ASSERT_TRUE(Finish(bad));
    EXPECT_EQ(bad->Status, Status::Failed);
    EXPECT_EQ(bad->ErrorMsg, "load scene fail:BadScene");
}

TEST_F(ResManagerAssetTest, ExternalReferencesCountAndPrintInOrder) {
    ResManager& m = M();
    m.PrintExAssetRefs();
    EXPECT_TRUE(log->Has(LogLevel::Info, "{}"));

    // b is retained before a, and the printed text below keeps that order instead of sorting. The
    // third call differs from the second only in letter case and raises the same count to 2, under
    // the spelling that came first.
    m.RetainAsset("Assets/b.prefab");
    m.RetainAsset("Assets/a.prefab");
    m.RetainAsset("assets/A.prefab");
    EXPECT_EQ(Access::RefCount(m, "Assets/a.prefab"), 2);
    m.PrintExAssetRefs();
    EXPECT_TRUE(log->Has(LogLevel::Info, R"({"Assets/b.prefab":1,"Assets/a.prefab":2})"));

    m.ReleaseAsset("Assets/a.prefab");
    EXPECT_EQ(Access::RefCount(m, "Assets/a.prefab"), 1);
    // The count goes from 1 to 0 and the entry is removed, so the next release finds nothing, logs
    // a warning and leaves the other path's count at 1.
    m.ReleaseAsset("Assets/a.prefab");
    EXPECT_FALSE(Access::HasRef(m, "Assets/a.prefab"));
    m.ReleaseAsset("Assets/a.prefab");
    EXPECT_TRUE(log->Has(LogLevel::Warning, "ReleaseAsset:Assets/a.prefab but no Ref"));
    EXPECT_EQ(Access::RefCount(m, "Assets/b.prefab"), 1);
}

TEST_F(ResManagerAssetTest, PrefabRefInATemplateBeforeAnyManagerMakesOne) {
    // A fresh start: only the start-up registration knows the type.
    engine::ComponentRegistry::Unregister(ResModule::PrefabRef::TypeName);
    ResModule::LauncherScene::Register();
    // M() must not be called before this point, since it would make the manager that the template
    // is expected to bring into being.
    ASSERT_FALSE(ResManager::HasInst());
    engine::TemplateObject t{"Hero", {{ResModule::PrefabRef::TypeName, {{"assetPath", "Assets/Hero.prefab"}}}}};
    t.Instantiate();
    ASSERT_TRUE(ResManager::HasInst());
    EXPECT_EQ(Access::RefCount(ResManager::Inst(), "Assets/Hero.prefab"), 1);
    EXPECT_FALSE(log->HasFragment(LogLevel::Warning, "Unknown component type"));
}

TEST_F(ResManagerAssetTest, PrefabRefHoldsItsPathWhileItsObjectLives) {
    ResModule::LauncherScene::Register();
    engine::TemplateObject t{"Hero", {{ResModule::PrefabRef::TypeName, {{"assetPath", "Assets/Hero.prefab"}}}}};
    // This reference ends with the manager's object further down. After that the test goes through
    // M(), which makes a new manager.
    ResManager& m = M();
    engine::SceneObject& a = t.Instantiate();
    // Two objects from one template hold the path separately, so the count is 2 and destroying one
    // of them lowers it to 1.
    engine::SceneObject& b = t.Instantiate();
    EXPECT_EQ(a.GetComponent<ResModule::PrefabRef>()->assetPath, "Assets/Hero.prefab");
    EXPECT_EQ(Access::RefCount(m, "Assets/Hero.prefab"), 2);
    a.DestroyNow();
    EXPECT_EQ(Access::RefCount(m, "Assets/Hero.prefab"), 1);

    // Destroyed after the manager: nothing happens, and no manager is made.
    m.Object().DestroyNow();
    b.DestroyNow();
    EXPECT_FALSE(ResManager::HasInst());
    EXPECT_FALSE(log->HasFragment(LogLevel::Warning, "ReleaseAsset"));

    // Added by code: the path set before its start counts.
    engine::SceneObject& c = engine::SceneObject::Create("ByCode");
    c.AddComponent<ResModule::PrefabRef>().assetPath = "Assets/c.prefab";
    // The component starts in this frame and takes its reference then. Taking it on being added
    // would have counted an empty path.
    player->StepFrame();
    EXPECT_EQ(Access::RefCount(M(), "Assets/c.prefab"), 1);
    c.DestroyNow();
    EXPECT_FALSE(Access::HasRef(M(), "Assets/c.prefab"));
}

}  // namespace
