/*
 * Takes bundles from writing to unloading: the bytes of a BundleWriter go through an open
 * operation into a Bundle, whose assets, scenes and manifest are then loaded, looked up, unloaded
 * and freed. Opens, async loads and scene loads finish only as the player steps frames, so the
 * tests step it by hand between a request and its checks. The last test does without the fixture
 * and runs in a child process, because what it checks is the end of the process.
 */
#include <gtest/gtest.h>

#include "engine/bundle/BundleManifest.h"
#include "engine/bundle/ObjectTemplate.h"
#include "engine/bundle/SceneEntry.h"
#include "engine/bundle/TextAsset.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "tests/engine/bundle/BundleFixture.h"

using namespace engine;
using namespace bundletest;

namespace {

class BundleTest : public BundleFixture {};

TEST_F(BundleTest, EveryKindReadsBackFromAFile) {
    auto bundle = Finish(Bundle::OpenFileAsync(WriteFile("ui_main", FullWriter().Build())));
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->Name(), "ui/main");
    EXPECT_TRUE(bundle->HoldsScenes());
    // The manifest counts as an asset under its own fixed name, while the scene is left to
    // SceneNames.
    EXPECT_EQ(bundle->AssetNames(), (std::vector<std::string>{"Assets/Res/Config/hello.txt",
                                                                     "Assets/Res/UI/Login.prefab", "BundleManifest"}));
    EXPECT_EQ(bundle->SceneNames(), std::vector<std::string>{"EntryScene"});

    auto text = bundle->Load<TextAsset>("Assets/Res/Config/hello.txt");
    ASSERT_TRUE(text);
    // A text cut at the embedded NUL would be just "hi" and fail here.
    EXPECT_EQ(text->Text(), std::string("hi\0there", 8));
    EXPECT_EQ(text->Name(), "Assets/Res/Config/hello.txt");

    auto prefab = bundle->Load<ObjectTemplate>("Assets/Res/UI/Login.prefab");
    ASSERT_TRUE(prefab);
    EXPECT_EQ(prefab->Object(), LoginObject());
    auto& canvas = SceneObject::Create("Canvas");
    SceneObject& login = prefab->Instantiate(&canvas);
    EXPECT_EQ(login.Path(), "Canvas/Login");
    ASSERT_TRUE(login.GetComponent<Label>());
    EXPECT_EQ(login.GetComponent<Label>()->fields.at("assetPath"), "Assets/Res/UI/Login.prefab");
    EXPECT_EQ(login.GetComponent<Label>()->fields.at("text"), "登录");
    EXPECT_TRUE(login.GetComponent<Marker>());

    auto manifest = bundle->Load<BundleManifest>(BundleManifest::AssetName);
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->AllBundles(), (std::vector<std::string>{"ui/main", "common"}));
    EXPECT_EQ(manifest->DirectDependencies("ui/main"), std::vector<std::string>{"common"});

    EXPECT_EQ(bundle->LoadAll<TextAsset>().size(), 1u);
    // Text, template, manifest and scene make four. The line above finds one text only, so the
    // manifest does not pass for a text asset.
    EXPECT_EQ(bundle->LoadAll().size(), 4u);  // scenes count among all kinds
}

TEST_F(BundleTest, UnknownComponentTypeIsSkippedWithAWarning) {
    // The unknown type stands first, so finding Marker afterwards shows that the skip does not end
    // the building of the remaining components.
    TemplateObject object{"o", {{"Game.Missing", {}}, {"Game.Marker", {}}}};
    SceneObject& made = object.Instantiate();
    EXPECT_TRUE(made.GetComponent<Marker>());
    EXPECT_EQ(made.Components().size(), 1u);
    EXPECT_TRUE(logs.HasFragment(LogLevel::Warning, "Game.Missing"));
}

TEST_F(BundleTest, ManifestGivesAllDependenciesOnceEvenWithACycle) {
    BundleManifest m({{"a", {"b", "c"}}, {"b", {"d"}}, {"c", {"d", "a"}}, {"d", {}}});
    // The walk goes depth first and lists a bundle when first met: b, then its d, then c. From c,
    // d is already listed and a is the start, so neither is added. Going level by level would give
    // b, c, d instead.
    EXPECT_EQ(m.AllDependencies("a"), (std::vector<std::string>{"b", "d", "c"}));
    // Starting inside the cycle: d, then a, then a's b. The way back to c ends there, since the
    // start is not its own dependency.
    EXPECT_EQ(m.AllDependencies("c"), (std::vector<std::string>{"d", "a", "b"}));
    EXPECT_TRUE(m.AllDependencies("unknown").empty());
    EXPECT_TRUE(m.DirectDependencies("unknown").empty());
}

TEST_F(BundleTest, OpenAtAnOffsetSkipsTheFillerAndCompletesInALaterFrame) {
    auto bytes = FullWriter().Build();
    std::vector<uint8_t> stored(37 + bytes.size(), 0xAB);
    // With 37 filler bytes in front, the bundle's first byte lies at index 37 of the file.
    std::copy(bytes.begin(), bytes.end(), stored.begin() + 37);
    const auto path = WriteFile("offset", stored);

    auto op = Bundle::OpenFileAsync(path, 37);
    const int64_t requested = player.FrameCount();
    int64_t completedIn = -1;
    op->OnCompleted([&](BundleOpenOperation&) { completedIn = player.FrameCount(); });
    EXPECT_FALSE(op->IsDone());
    auto bundle = Finish(op);
    ASSERT_TRUE(bundle);
    // Strictly greater: completion in the frame of the request would break code that adds its
    // handler after the call returns.
    EXPECT_GT(completedIn, requested);
    // The asset's data must also be found relative to the offset, not to the start of the file.
    EXPECT_EQ(bundle->Load<TextAsset>("Assets/Res/Config/hello.txt")->Bytes().size(), 8u);

    // One byte off: not a bundle there.
    EXPECT_FALSE(Finish(Bundle::OpenFileAsync(path, 36)));
    EXPECT_FALSE(Finish(Bundle::OpenFileAsync(path, 1000)));
    // A missing file ends like a wrong offset, as a finished operation with a null result, so
    // callers have a single failure path.
    EXPECT_FALSE(Finish(Bundle::OpenFileAsync((dir / "missing").string())));
}

TEST_F(BundleTest, StreamBundleReadsAssetsThroughTheCallersStreamWhenTheyLoad) {
    auto stream = std::make_shared<MemoryStream>(FullWriter().Build());
    auto bundle = Finish(Bundle::OpenStreamAsync(stream));
    ASSERT_TRUE(bundle);
    // Opening already reads from the stream, so the later check compares against this count and
    // not against zero.
    const int readsAtOpen = stream->reads;
    ASSERT_TRUE(bundle->Load<ObjectTemplate>("Assets/Res/UI/Login.prefab"));
    EXPECT_GT(stream->reads, readsAtOpen);

    bundle->Unload(false);
    EXPECT_FALSE(stream->IsClosed());  // the opener closes it
    // The stream is still open at this point; the null result comes from the bundle being
    // unloaded.
    EXPECT_FALSE(bundle->Load<TextAsset>("Assets/Res/Config/hello.txt"));

    // A stream closed under a loaded bundle: loads fail cleanly.
    auto other = std::make_shared<MemoryStream>(FullWriter().Build());
    auto second = Finish(Bundle::OpenStreamAsync(other));
    ASSERT_TRUE(second);
    other->Close();
    EXPECT_FALSE(second->Load<TextAsset>("Assets/Res/Config/hello.txt"));
    EXPECT_TRUE(logs.HasFragment(LogLevel::Error, "could not be loaded"));
}

TEST_F(BundleTest, AsyncLoadCompletesInALaterFrameWithTheAssetOrNone) {
    auto bundle = OpenBytes(FullWriter().Build());
    ASSERT_TRUE(bundle);
    auto found = bundle->LoadAsync<TextAsset>("Assets/Res/Config/hello.txt");
    auto absent = bundle->LoadAsync<TextAsset>("Assets/Res/Config/none.txt");
    // The name exists, but as a text entry; asking for another kind must give none, just like an
    // absent name.
    auto otherKind = bundle->LoadAsync<ObjectTemplate>("Assets/Res/Config/hello.txt");
    EXPECT_FALSE(found->IsDone());

    std::shared_ptr<TextAsset> seen;
    bool taskResumed = false;
    struct Host : Behaviour {};
    auto& host = SceneObject::Create("host").AddComponent<Host>();
    // The lambda captures nothing because the closure is a temporary, gone after this statement,
    // while the coroutine goes on. Parameters are copied into the coroutine's frame: op is held
    // there by value, and the two references point to locals that outlive the task.
    host.StartTask([](std::shared_ptr<AssetLoadOperation> op, std::shared_ptr<TextAsset>& out, bool& resumed) -> Task {
        co_await op;
        out = op->ResultAs<TextAsset>();
        resumed = true;
    }(found, seen, taskResumed));
    EXPECT_FALSE(taskResumed);

    player.StepFrame();
    EXPECT_TRUE(found->IsDone() && absent->IsDone() && otherKind->IsDone());
    // A second frame leaves the waiting task room to resume after its operation completed; the
    // checks do not fix in which of the two frames it does.
    player.StepFrame();
    EXPECT_TRUE(taskResumed);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen, bundle->Load<TextAsset>("Assets/Res/Config/hello.txt"));  // the cached object
    EXPECT_FALSE(absent->Result());
    EXPECT_FALSE(otherKind->Result());
}

TEST_F(BundleTest, LookupIsExactThenIgnoringCaseThenByShortName) {
    BundleWriter w;
    w.AddTextAsset("Assets/A/Shared.txt", std::string_view("a"));
    w.AddTextAsset("Assets/B/shared.bytes", std::string_view("b"));
    w.AddObjectTemplate("Assets/B/Shared.prefab", {"x", {}});
    auto bundle = OpenBytes(w.Build());
    ASSERT_TRUE(bundle);
    struct Case {
        std::string name;
        BundleEntryKind kind;
        std::string expected;  // "" for none
    };
    // Entries of another kind are passed over, so "Shared" as a template skips both texts.
    // "shared" gives Assets/A/Shared.txt although shared.bytes has the same case: short names
    // ignore case and the earlier entry wins. A short name has neither folder nor extension, so
    // "Assets/A/Shared", which drops only the extension, finds nothing.
    const std::vector<Case> cases = {
        {"Assets/B/shared.bytes", BundleEntryKind::Text, "Assets/B/shared.bytes"},
        {"assets/b/SHARED.BYTES", BundleEntryKind::Text, "Assets/B/shared.bytes"},
        {"shared", BundleEntryKind::Text, "Assets/A/Shared.txt"},  // first in table order
        {"Shared", BundleEntryKind::ObjectTemplate, "Assets/B/Shared.prefab"},
        {"Assets/B/Shared.prefab", BundleEntryKind::Text, ""},
        {"Assets/A/Shared", BundleEntryKind::Text, ""},
        {"", BundleEntryKind::Any, ""},
    };
    for (const auto& c : cases) {
        auto asset = bundle->Load(c.name, c.kind);
        EXPECT_EQ(asset ? asset->Name() : "", c.expected) << c.name;
    }
    EXPECT_EQ(bundle->Name(), "");  // unnamed and opened from a stream
}

TEST_F(BundleTest, UnloadWithAndWithoutObjectsAsSeenByReferences) {
    for (bool withObjects : {false, true}) {
        auto bundle = OpenBytes(FullWriter().Build());
        ASSERT_TRUE(bundle);
        std::shared_ptr<TextAsset> held = bundle->Load<TextAsset>("Assets/Res/Config/hello.txt");
        // The returned shared_ptr is dropped at the end of the statement, which leaves the
        // bundle's cache as the only owner.
        std::weak_ptr<ObjectTemplate> onlyCached = bundle->Load<ObjectTemplate>("Assets/Res/UI/Login.prefab");
        std::weak_ptr<TextAsset> heldRef = held;
        ASSERT_TRUE(IsAlive(onlyCached));

        bundle->Unload(withObjects);
        EXPECT_FALSE(bundle->IsLoaded());
        EXPECT_TRUE(Bundle::LoadedBundles().empty());
        // Gone in both rounds: even Unload(false) empties the cache, and nothing else held the
        // template.
        EXPECT_FALSE(IsAlive(onlyCached)) << withObjects;
        // After Unload(true) the strong pointer held still exists, yet the asset counts as dead.
        // IsAlive thus tells more than whether a weak_ptr has expired.
        EXPECT_EQ(IsAlive(heldRef), !withObjects);
        EXPECT_EQ(held->IsAlive(), !withObjects);
        EXPECT_EQ(held->Text(), std::string("hi\0there", 8));  // a dead asset is still safe to touch
    }
}

TEST_F(BundleTest, UnloadUnusedAssetsFreesWhatOnlyTheCacheHolds) {
    auto bundle = OpenBytes(FullWriter().Build());
    ASSERT_TRUE(bundle);
    auto held = bundle->Load<TextAsset>("Assets/Res/Config/hello.txt");
    std::weak_ptr<ObjectTemplate> unused = bundle->Load<ObjectTemplate>("Assets/Res/UI/Login.prefab");
    EXPECT_EQ(bundle->Load<TextAsset>("Assets/Res/Config/hello.txt"), held);

    auto op = Bundle::FreeUnusedAssetsAsync();
    EXPECT_FALSE(op->IsDone());
    // The request itself frees nothing; the work is done in the next frame.
    EXPECT_TRUE(IsAlive(unused));
    player.StepFrame();
    ASSERT_TRUE(op->IsDone());
    // One is the template. The text asset is cached too, but held refers to it from outside, so it
    // stays and later loads return the same object.
    EXPECT_EQ(op->FreedCount(), 1u);
    EXPECT_FALSE(IsAlive(unused));
    EXPECT_TRUE(IsAlive(held));
    EXPECT_EQ(bundle->Load<TextAsset>("Assets/Res/Config/hello.txt"), held);
    // The scene stays registered while the bundle is loaded.
    EXPECT_TRUE(SceneCatalog::Instance().HasScene("EntryScene"));
}

TEST_F(BundleTest, ScenesAreLoadableWhileTheirBundleIsLoaded) {
    auto first = OpenBytes(FullWriter().Build());
    ASSERT_TRUE(first);
    auto load = SceneCatalog::Instance().LoadSceneAsync("EntryScene");
    ASSERT_TRUE(player.StepUntil([&] { return load->IsDone(); }, 5));
    EXPECT_TRUE(load->Succeeded());
    ASSERT_TRUE(SceneObject::Find("Main"));
    EXPECT_EQ(SceneObject::Find("Main")->GetComponent<Label>()->fields.at("k"), "v");
    EXPECT_TRUE(SceneObject::Find("Canvas")->GetComponent<Marker>());

    // A second bundle with the same scene name takes it over; unloading the first
    // must not take it away.
    auto second = OpenBytes(FullWriter().Build());
    ASSERT_TRUE(second);
    first->Unload(true);
    EXPECT_TRUE(SceneCatalog::Instance().HasScene("EntryScene"));
    // Unload(false) spares objects in use but still withdraws the scene, and with no bundle left
    // to offer it the name is gone.
    second->Unload(false);
    EXPECT_FALSE(SceneCatalog::Instance().HasScene("EntryScene"));
}

TEST_F(BundleTest, WriterRefusesEmptyAndRepeatedNamesOfOneKind) {
    BundleWriter w;
    w.AddTextAsset("a", std::string_view("1"));
    w.AddObjectTemplate("a", {"a", {}});  // another kind may share the name
    EXPECT_THROW(w.AddTextAsset("a", std::string_view("2")), std::invalid_argument);
    EXPECT_THROW(w.AddScene("", {}), std::invalid_argument);
    // Refused adds leave no trace: only the text "a" and the template "a" count, and the file
    // written next still opens.
    EXPECT_EQ(w.EntryCount(), 2u);
    ASSERT_TRUE(w.WriteFile((dir / "b").string()));
    EXPECT_TRUE(Finish(Bundle::OpenFileAsync((dir / "b").string())));
    std::string error;
    // "b" is a regular file by now, so no path below it can be created, whatever rights the test
    // runs with. WriteFile reports this through its result and the error text instead of throwing.
    EXPECT_FALSE(w.WriteFile((dir / "b" / "under-a-file").string(), &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace

namespace {

// A player may end with bundles still loaded; the process must then exit cleanly.
TEST(BundleExitTest, ABundleWithScenesLeftLoadedAtExitIsHarmless) {
    // In this style the child starts the test binary afresh instead of going on from a fork of the
    // current process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The inner braces end the player while the bundle is still loaded, as nobody calls Unload.
    // std::exit then destroys the static objects, and a crash there would change the exit code
    // from 0. std::_Exit(2) skips that destruction and marks an open that failed, so the two cases
    // can be told apart.
    EXPECT_EXIT(
        {
            const auto path = std::filesystem::temp_directory_path() /
                              ("bundle-exit-" + std::to_string(::getpid()) + ".bundle");
            {
                engine::Player player{std::make_shared<engine::ManualClock>()};
                bundletest::FullWriter().WriteFile(path.string());
                auto op = engine::Bundle::OpenFileAsync(path.string());
                player.StepUntil([&] { return op->IsDone(); }, 5);
                if (!op->Result()) std::_Exit(2);
            }
            std::filesystem::remove(path);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
