#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ResManager/Bundles/ABInfoJson.h"
#include "ResManager/Launcher/LauncherFormat.h"
#include "engine/android/AndroidBridge.h"
#include "engine/core/SceneCatalog.h"
#include "engine/ui/Button.h"
#include "tests/resmodule/Launcher/HotUpdateFlowFixture.h"

using ResModule::ABInfoDict;
using ResModule::ABInfoJson;
using State = ResModule::HotUpdate::State;

namespace {

using HotUpdateFlowTest = HotUpdateFlowFixture;

TEST_F(HotUpdateFlowTest, FirstRunSeedsFromThePackageAndDownloadsWhatTheServerAdds) {
    Pack(Description());
    StartLauncher();
    ASSERT_TRUE(RunToEnd());

    // Only the mix bundles of the package were copied; the server's own bundles came down.
    for (const char* copied : {"ui/special", "aotgenericassembly"})
        EXPECT_EQ(ReadFile(Persistent(copied)), ReadFile(Packaged(copied))) << copied;
    for (const char* left : {"ui/main", "common", "entryscene", "Android.abmf"}) {
        EXPECT_FALSE(std::filesystem::exists(Persistent(left))) << left;
        EXPECT_EQ(Requests(Tree(std::string("57/") + left)), 0) << left;
    }
    for (const char* fetched : {"extra/a", "extra/b"}) {
        EXPECT_EQ(ReadFile(Persistent(fetched)), ReadFile(OnServer(std::string("Online/Android/57/") + fetched)));
        EXPECT_EQ(Requests(Tree(std::string("57/") + fetched)), 1) << fetched;
    }
    // The seeded list in package order; the downloads took the end in the order they finished.
    const auto local = LocalList();
    ExpectSameEntries(local, RemoteList());
    const auto names = local.Names();
    EXPECT_EQ(std::vector(names.begin(), names.begin() + 6),
              (Strings{"Android.abmf", "ui/main", "common", "ui/special", "entryscene", "aotgenericassembly"}));
    EXPECT_EQ(ReadFile(Persistent("resVer.txt")), "57");

    EXPECT_EQ(states, (std::vector{State::Undef, State::ResVerSync, State::ABInfoSync, State::Downloading,
                                   State::Complete}));
    EXPECT_EQ(LabelText("Canvas/StateLabel"), "Complete");
    EXPECT_EQ(LabelText("Canvas/VersionLabel"), "1.2.0.57");
    EXPECT_FALSE(Shown("Canvas/Progress"));
    EXPECT_TRUE(Shown("Canvas/Bg"));
    EXPECT_FALSE(Shown("Canvas/Alert"));
    EXPECT_FALSE(Shown("Canvas/TipAnim"));
    EXPECT_EQ(LogEvents(), Strings{"download_patch,"});
    EXPECT_EQ(engine::CrashReporter::InitializedAppId(), "4e1b9c07d2");
    EXPECT_EQ(engine::CrashReporter::DebugModeAtInit(), false);
    EXPECT_EQ(Requests(Path("PQ/Android/3/appversion.txt")), 1);
    EXPECT_EQ(Requests(Tree("resVer_white.txt")), 0);

    EXPECT_EQ(engine::Preferences::GetInt("IsFirstInstallAndRun", -1), 1);
    EXPECT_EQ(engine::Preferences::GetInt("EnterGameProgressValue", 0) & 3, 3);
    // Whole milliseconds of the manual clock since the pre-initialisation, in step order.
    int previous = 0;
    for (const char* key : {"GameEnterStep0", "GameEnterStep1", "GameEnterStep2", "GameEnterStep9"}) {
        const int ms = std::stoi(engine::Preferences::GetString(key, "-1"));
        EXPECT_GE(ms, previous) << key;
        previous = ms;
    }
    EXPECT_GT(previous, 1000) << "the downloads take at least one tick";
    engine::Preferences::Reload();  // saved, not only set
    EXPECT_TRUE(engine::Preferences::HasKey("GameEnterStep9"));

    const auto info = InfoLines();
    const Strings expected{"GetClientConfig:" + BaseUrl() + "/PQ/Android/1.2.0/client.json",
                           "GetClientConfig: Tishen:False Done", "needHotupdate :True",
                           "pkt res version :0 , remote res version:57"};
    auto at = info.begin();
    for (const auto& line : expected) {
        at = std::find(at, info.end(), line);
        ASSERT_NE(at, info.end()) << line;
    }
    EXPECT_FALSE(ResModule::Server::ABInfoDict);

    // The bootstrap got the list and the version; the entry scene replaces the launcher.
    ASSERT_TRUE(RunToEntryScene());
    EXPECT_FALSE(LauncherAlive());
    EXPECT_FALSE(Find("Canvas"));
    EXPECT_TRUE(Find("GameRoot"));
    auto& manager = ResModule::ResManager::Inst();
    EXPECT_EQ(manager.version, 57);
    EXPECT_EQ(manager.clientInfo.serverId, 3);
    EXPECT_EQ(manager.FindABByPrefix(""), "Android.abmf");
    EXPECT_EQ(manager.GetABNameforPath("Assets/Res/B.txt"), "extra/b");
    EXPECT_EQ(engine::Preferences::GetInt("EnterGameProgressValue", 0), 15);
}

TEST_F(HotUpdateFlowTest, EqualVersionsFetchNoListAndRewriteNothing) {
    Pack(Description());
    WriteLocalState(57, RemoteList());
    const auto listTime = std::filesystem::last_write_time(Persistent("abinfo.json"));
    const auto versionTime = std::filesystem::last_write_time(Persistent("resVer.txt"));
    StartLauncher();
    ASSERT_TRUE(RunToEnd());

    EXPECT_EQ(Requests(Tree("57/abinfo.json")), 0);
    EXPECT_EQ(std::filesystem::last_write_time(Persistent("abinfo.json")), listTime);
    EXPECT_EQ(std::filesystem::last_write_time(Persistent("resVer.txt")), versionTime);
    EXPECT_EQ(states, (std::vector{State::Undef, State::ResVerSync, State::Complete}));
    EXPECT_EQ(LabelText("Canvas/VersionLabel"), "1.2.0");
    EXPECT_TRUE(Shown("Canvas/Progress"));
    EXPECT_TRUE(LogEvents().empty());
    EXPECT_EQ(engine::Preferences::GetInt("IsFirstInstallAndRun", -1), 0);
    ASSERT_TRUE(RunToEntryScene());
    EXPECT_EQ(ResModule::ResManager::Inst().GetABNameforPath("Assets/Res/B.txt"), "extra/b");
}

TEST_F(HotUpdateFlowTest, ListEntriesCompareByDigestSizeAndAssetCount) {
    Pack(Description());
    auto local = RemoteList();
    local.Find("extra/a")->md5 = "older digest";                 // downloaded
    local.Find("extra/b")->assets = {"Assets/Res/Renamed.txt"};  // same count: equal
    local.Find("common")->size += 1;                             // downloaded
    WriteLocalState(56, local);
    StartLauncher();
    ASSERT_TRUE(RunToEnd());

    EXPECT_EQ(Requests(Tree("57/extra/a")), 1);
    EXPECT_EQ(Requests(Tree("57/common")), 1);
    EXPECT_EQ(Requests(Tree("57/extra/b")), 0);
    EXPECT_EQ(LocalList().Names(), RemoteList().Names());  // replaced entries keep their places
    EXPECT_EQ(Paths(*LocalList().Find("extra/b")), Strings{"Assets/Res/Renamed.txt"});
    EXPECT_EQ(ReadFile(Persistent("resVer.txt")), "57");
    EXPECT_EQ(engine::Preferences::GetInt("IsFirstInstallAndRun", -1), 0);
}

// Changed entries that list no size (0 when "size" is missing, or below 0) still name
// bundles to fetch; the progress counts them as 0 bytes and never divides by 0.
TEST_F(HotUpdateFlowTest, ChangedBundlesListedWithoutASizeAreFetched) {
    Pack(Description());
    auto remote = RemoteList();
    remote.Find("extra/a")->size = 0;
    remote.Find("extra/a")->md5 = "new a";
    remote.Find("extra/b")->size = -1;
    remote.Find("extra/b")->md5 = "new b";
    auto served = nlohmann::json::parse(ABInfoJson::Write(remote));
    served["extra/a"].erase("size");
    Serve("Online/Android/57/abinfo.json", served.dump());
    auto local = remote;
    local.Find("extra/a")->md5 = "old a";
    local.Find("extra/b")->md5 = "old b";
    WriteLocalState(56, local);
    server->SetDelay(Tree("57/extra/a"));
    StartLauncher();
    ASSERT_TRUE(Run([&] { return server->HeldCount() == 1; }));
    player.StepFrame(0);
    ASSERT_EQ(launcher->CurState(), State::Downloading);
    EXPECT_EQ(Find("Canvas/Progress")->GetComponent<engine::Slider>()->Value(), 0.0f);
    EXPECT_EQ(LabelText("Canvas/Progress/ProgressLabel"), "0.00MB/0.00MB");
    server->Release();
    ASSERT_TRUE(RunToEnd());

    EXPECT_EQ(Requests(Tree("57/extra/a")), 1);
    EXPECT_EQ(Requests(Tree("57/extra/b")), 1);
    ExpectSameEntries(LocalList(), remote);
    EXPECT_EQ(ReadFile(Persistent("resVer.txt")), "57");
    EXPECT_EQ(LabelText("Canvas/VersionLabel"), "1.2.0.57");
    EXPECT_FALSE(Shown("Canvas/Progress"));
    EXPECT_EQ(LogEvents(), Strings{"download_patch,"});
}

// The label shows the remote version modulo 10000; the file holds all of it.
TEST_F(HotUpdateFlowTest, VersionLabelSuffixKeepsTheLastFourDigits) {
    auto description = Description();
    description["resVersion"] = 123456;
    Pack(description);
    StartLauncher();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(LabelText("Canvas/VersionLabel"), "1.2.0.3456");
    EXPECT_EQ(ReadFile(Persistent("resVer.txt")), "123456");
}

TEST_F(HotUpdateFlowTest, DeletesOnlyBundlesThatLeftTheListAndHaveAPersistentFile) {
    Pack(Description());
    auto local = RemoteList();
    local.Find("extra/a")->md5 = "older digest";
    local.Set("old/gone", Entry("g", 4));
    local.Set("old/packaged", Entry("p", 4));
    WriteLocalState(56, local);
    std::filesystem::create_directories(Persistent("old"));
    std::ofstream(Persistent("old/gone")) << "gone";
    std::filesystem::create_directories(Packaged("old"));
    std::ofstream(Packaged("old/packaged")) << "kept";

    server->SetDelay(Tree("57/extra/a"));
    StartLauncher();
    ASSERT_TRUE(Run([&] { return server->HeldCount() == 1; }));
    // Written before any download finished.
    EXPECT_FALSE(std::filesystem::exists(Persistent("old/gone")));
    EXPECT_FALSE(LocalList().Contains("old/gone"));
    EXPECT_TRUE(LocalList().Contains("old/packaged"));
    server->Release();
    ASSERT_TRUE(RunToEnd());

    EXPECT_EQ(ReadFile(Packaged("old/packaged")), "kept");
    auto expected = RemoteList();
    expected.Set("old/packaged", Entry("p", 4));
    ExpectSameEntries(LocalList(), expected);
}

TEST_F(HotUpdateFlowTest, AfterARestartTheServersFailureLinesAreLoggedAgainOnce) {
    Pack(Description());
    auto failures = [&] { return InfoLinesWith(" for url:" + BaseUrl() + "/Online/Android/resVer.txt"); };
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        if (run == 2) Restart();
        server->SetStatus(Tree("resVer.txt"), 404, 1);
        StartLauncher();
        ASSERT_TRUE(Run([&] { return Requests(Tree("resVer.txt")) == 2; }));  // failed, then asked again
        EXPECT_EQ(failures(), run);
    }
}

TEST_F(HotUpdateFlowTest, FailedRequestsAreRetriedUntilEverythingArrives) {
    Pack(Description());
    server->SetStatus(Path("PQ/Android/1.2.0/client.json"), 500, 2);
    server->SetCloseConnection(Path("PQ/Android/3/appversion.txt"));  // counts as no update
    server->SetStatus(Tree("resVer.txt"), 404, 1);
    server->SetStatus(Tree("57/abinfo.json"), 503, 1);
    server->SetCutBody(Tree("57/extra/a"), 100, 2);
    server->SetCloseConnection(Tree("57/extra/b"), 1);
    StartLauncher();
    ASSERT_TRUE(RunToEnd());

    EXPECT_EQ(Requests(Path("PQ/Android/1.2.0/client.json")), 3);
    EXPECT_EQ(Requests(Tree("resVer.txt")), 2);
    EXPECT_EQ(Requests(Tree("57/abinfo.json")), 2);
    EXPECT_EQ(Requests(Tree("57/extra/a")), 3);
    EXPECT_EQ(Requests(Tree("57/extra/b")), 2);
    for (const char* fetched : {"extra/a", "extra/b"})
        EXPECT_EQ(ReadFile(Persistent(fetched)), ReadFile(OnServer(std::string("Online/Android/57/") + fetched)));
    ExpectSameEntries(LocalList(), RemoteList());
    EXPECT_EQ(ReadFile(Persistent("resVer.txt")), "57");

    auto count = [&](const std::string& fragment) { return InfoLinesWith(fragment); };
    EXPECT_EQ(count("GetClientConfig:http"), 3);
    EXPECT_EQ(count(" for url:" + BaseUrl() + "/PQ/Android/1.2.0/client.json"), 2);
    EXPECT_EQ(count(" for url:" + BaseUrl() + "/PQ/Android/3/appversion.txt"), 1);
    EXPECT_EQ(count(" for url:" + BaseUrl() + "/Online/Android/57/extra/a"), 2);
    EXPECT_FALSE(Shown("Canvas/Alert"));
}

TEST_F(HotUpdateFlowTest, AtMostThreeDownloadsAreInFlight) {
    Pack(DescriptionWithFiveDownloads());
    HoldDownloads({"a", "b", "c", "d", "e"});
    StartLauncher();
    ASSERT_TRUE(Run([&] { return server->HeldCount() == 3; }));
    Run([] { return false; }, 20);
    EXPECT_EQ(server->HeldCount(), 3);
    EXPECT_EQ(Access().Downloading(), 3u);
    EXPECT_EQ(Access().Waiting(), 2u);
    server->ClearFaults();
    server->Release();
    ASSERT_TRUE(RunToEnd());
    for (const char* extra : {"a", "b", "c", "d", "e"})
        EXPECT_EQ(Requests(Tree(std::string("57/extra/") + extra)), 1) << extra;
    ExpectSameEntries(LocalList(), RemoteList());
}

TEST_F(HotUpdateFlowTest, TwoBundlesGetTwoWorkers) {
    Pack(Description());
    HoldDownloads({"a", "b"});
    StartLauncher();
    ASSERT_TRUE(Run([&] { return server->HeldCount() == 2; }));
    EXPECT_EQ(Access().Downloading(), 2u);
    EXPECT_EQ(Access().Waiting(), 0u);
    server->Release();
    ASSERT_TRUE(RunToEnd());
}

TEST_F(HotUpdateFlowTest, TheProgressShowsInEveryFrameOfTheDownloads) {
    Pack(Description());
    HoldDownloads({"a", "b"});
    StartLauncher();
    ASSERT_TRUE(Run([&] { return server->HeldCount() == 2; }));
    player.StepFrame(0);
    const std::string before = LabelText("Canvas/Progress/ProgressLabel");
    const size_t slash = before.find('/');
    ASSERT_NE(slash, std::string::npos) << before;
    EXPECT_EQ(before.substr(0, slash), "0.00MB");
    const std::string total = before.substr(slash + 1);

    // Both downloads done, the clock held before the tick: the frames alone move the bar.
    server->Release();
    ASSERT_TRUE(Run([&] { return HoldsBothExtras(Access().BundleList()); },
                    6000, 0));
    player.StepFrame(0);
    ASSERT_EQ(launcher->CurState(), State::Downloading);
    EXPECT_EQ(LabelText("Canvas/Progress/ProgressLabel"), total + "/" + total);
    EXPECT_EQ(Find("Canvas/Progress")->GetComponent<engine::Slider>()->Value(), 1.0f);
}

TEST_F(HotUpdateFlowTest, AnInterruptedUpdateResumesWithWhatTheLastTickStored) {
    Pack(DescriptionWithFiveDownloads());
    HoldDownloads({"c", "d", "e"});
    StartLauncher();
    ASSERT_TRUE(Run([&] { return launcher->CurState() == State::Downloading; }));
    // With the clock held, the two downloads finish before the first tick.
    ASSERT_TRUE(Run([&] { return HoldsBothExtras(Access().BundleList()); },
                    6000, 0));
    EXPECT_FALSE(LocalList().Contains("extra/a")) << "not before the tick";
    ASSERT_TRUE(Run([&] { return HoldsBothExtras(LocalList()); }, 120));
    EXPECT_FALSE(LocalList().Contains("extra/c"));
    EXPECT_EQ(ReadFile(Persistent("resVer.txt")), "0");

    Restart();
    server->Release();
    server->ClearFaults();
    StartLauncher();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(Requests(Tree("57/extra/a")), 0);
    EXPECT_EQ(Requests(Tree("57/extra/b")), 0);
    for (const char* extra : {"c", "d", "e"}) EXPECT_EQ(Requests(Tree(std::string("57/extra/") + extra)), 1) << extra;
    EXPECT_EQ(engine::Preferences::GetInt("IsFirstInstallAndRun", -1), 0);
    ExpectSameEntries(LocalList(), RemoteList());
    EXPECT_EQ(ReadFile(Persistent("resVer.txt")), "57");
}

TEST_F(HotUpdateFlowTest, MobileDataAsksBeforeTheDownloads) {
    Pack(Description());
    engine::Device::Instance().reachability = engine::NetworkReachability::MobileData;
    StartLauncher();
    ASSERT_TRUE(Run([&] { return AlertUp(); }));
    const auto remote = RemoteList();
    const double total = remote.Find("extra/a")->size + remote.Find("extra/b")->size;
    EXPECT_EQ(LabelText("Canvas/Alert/Content"),
              "Download " + ResModule::LauncherFormat::MegaBytes(total) + " over mobile data?");
    Run([] { return false; }, 30);
    EXPECT_EQ(Requests(Tree("57/extra/a")) + Requests(Tree("57/extra/b")), 0);
    EXPECT_TRUE(LogEvents().empty());
    EXPECT_EQ(launcher->CurState(), State::ABInfoSync);

    Click("Confirm");
    ASSERT_TRUE(RunToEnd());
    EXPECT_FALSE(Shown("Canvas/Alert"));
    EXPECT_EQ(LogEvents(), Strings{"download_patch,"});
    EXPECT_EQ(ReadFile(Persistent("resVer.txt")), "57");
}

// "Canvas" is a root apart from the launcher's own: game code may destroy it first.
TEST_F(HotUpdateFlowTest, AGoneInterfaceIsNotWrittenToAndTheStartGoesOn) {
    Pack(Description());
    engine::Device::Instance().reachability = engine::NetworkReachability::MobileData;
    StartLauncher();
    ASSERT_TRUE(Run([&] { return AlertUp(); }));
    Find("Canvas")->DestroyNow();
    launcher->OnClickAlertConfirm();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(LogEvents(), Strings{"download_patch,"});
    EXPECT_EQ(ReadFile(Persistent("resVer.txt")), "57");
}

TEST_F(HotUpdateFlowTest, CancelOnTheMobileDataAlertQuitsWithoutDownloading) {
    Pack(Description());
    engine::Device::Instance().reachability = engine::NetworkReachability::MobileData;
    StartLauncher();
    ASSERT_TRUE(Run([&] { return AlertUp(); }));
    Click("Cancel");
    EXPECT_TRUE(engine::Device::Instance().quitRequested);
    Run([] { return false; }, 30);
    EXPECT_EQ(Requests(Tree("57/extra/a")), 0);
    EXPECT_EQ(ReadFile(Persistent("resVer.txt")), "0");
}

TEST_F(HotUpdateFlowTest, NewerAppVersionOffersTheDownloadPageAndQuits) {
    struct Case {
        const char* name;
        std::function<void(testsupport::LoopbackServer&)> fault;
        const char* address;
        const char* opened;
    };
    const Case cases[] = {
        {"server page", nullptr, "https://download.example/app", "https://download.example/app"},
        {"no page", [](auto& s) { s.SetStatus(Path("PQ/Android/appAddress.txt"), 404); }, "https://download.example/app",
         "https://game-client.example/download"},
        {"not a web page", nullptr, "file:///etc/passwd", "https://game-client.example/download"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto description = Description();
        description["appVersion"] = "1.3.0";
        description["appAddress"] = c.address;
        Pack(description);
        server->ClearFaults();
        if (c.fault) c.fault(*server);
        StartLauncher();
        ASSERT_TRUE(Run([&] { return AlertUp(); }));
        Run([] { return false; }, 10);
        EXPECT_EQ(LabelText("Canvas/Alert/Title"), "Update");
        EXPECT_EQ(LabelText("Canvas/Alert/Content"), "A new app version is out");
        EXPECT_EQ(launcher->CurState(), State::ResVerSync);
        EXPECT_EQ(Requests(Tree("resVer.txt")), 0);
        EXPECT_FALSE(engine::Preferences::HasKey("GameEnterStep0"));
        EXPECT_FALSE(std::filesystem::exists(Persistent("abinfo.json")));
        EXPECT_TRUE(engine::Device::Instance().openedUrls.empty());

        Click("Confirm");
        EXPECT_FALSE(Shown("Canvas/Alert"));
        EXPECT_EQ(engine::Device::Instance().openedUrls, Strings{c.opened});
        EXPECT_TRUE(engine::Device::Instance().quitRequested);
        EXPECT_FALSE(Access().HasConfirmAction());

        Restart();
        engine::Device::Instance().openedUrls.clear();
        engine::Device::Instance().quitRequested = false;
    }
}

TEST_F(HotUpdateFlowTest, ReviewBuildAsksTheReviewFolders) {
    auto description = Description();
    description["client"] = {{"Tishen", true}, {"serverId", 3}};
    Pack(description);
    StartLauncher();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(Requests(Path("PQ/Android/2/appversion.txt")), 1);
    EXPECT_EQ(Requests(Path("Audit/Android/57/extra/a")), 1);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "GetClientConfig: Tishen:True Done"));
}

TEST_F(HotUpdateFlowTest, UnsafeBundleNamesNeverTouchTheDisk) {
    Pack(Description());
    auto local = RemoteList();
    local.Set("../victim", Entry("v", 6));
    auto remote = RemoteList();
    remote.Set("../evil", Entry("e", 10));
    ServeRemoteList(remote);
    server->WriteFile("game/Online/Android/evil", "evil");
    WriteLocalState(56, local);
    std::ofstream(root / "persistent" / "victim") << "victim";
    StartLauncher();
    ASSERT_TRUE(RunToEnd());

    EXPECT_EQ(ReadFile(root / "persistent" / "victim"), "victim");
    EXPECT_FALSE(std::filesystem::exists(root / "persistent" / "evil"));
    EXPECT_EQ(Requests(Tree("evil")), 0);
    EXPECT_TRUE(LocalList().Contains("../victim"));
    EXPECT_FALSE(LocalList().Contains("../evil"));
    EXPECT_TRUE(log.HasFragment(engine::LogLevel::Error, "\"../evil\" leaves the res folder"));
    EXPECT_EQ(ReadFile(Persistent("resVer.txt")), "57");
}

TEST_F(HotUpdateFlowTest, AFailedLogEventDoesNotHoldUpTheDownloads) {
    UseProfile({{"appActivity", {{"throwing", {"LogEvent"}}}}});
    Pack(Description());
    StartLauncher();
    ASSERT_TRUE(RunToEnd());
    EXPECT_TRUE(log.HasFragment(engine::LogLevel::Error, "Exception in HotUpdate: LogEvent download_patch: "));
    ExpectSameEntries(LocalList(), RemoteList());
}

TEST_F(HotUpdateFlowTest, UnreadableLocalFiles) {
    Pack(Description());
    // A version that does not read counts as 0: the list is kept and synchronised.
    auto local = RemoteList();
    local.Find("extra/a")->md5 = "older digest";
    WriteLocalState(0, local);
    std::ofstream(Persistent("resVer.txt")) << "fifty-six";
    StartLauncher();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(Requests(Tree("57/extra/a")), 1);
    EXPECT_EQ(Requests(Tree("57/extra/b")), 0);
    EXPECT_TRUE(log.HasFragment(engine::LogLevel::Warning, "local resource version"));

    // A list that does not read is seeded again from the package.
    Restart();
    engine::Preferences::DeleteKey("GameEnterStep9");
    std::ofstream(Persistent("abinfo.json")) << "{\"broken\":";
    StartLauncher();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(engine::Preferences::GetInt("IsFirstInstallAndRun", -1), 1);
    EXPECT_EQ(Requests(Tree("57/extra/a")), 1);
    EXPECT_EQ(Requests(Tree("57/extra/b")), 1);
    ExpectSameEntries(LocalList(), RemoteList());
}

TEST_F(HotUpdateFlowTest, AFirstRunWithoutAPackagedListDownloadsEverything) {
    Pack(Description());
    std::filesystem::remove(Packaged("abinfo.json"));
    server->SetDelay(Tree("57/extra/a"));
    StartLauncher();
    ASSERT_TRUE(Run([&] { return server->HeldCount() == 1; }));
    server->Release();
    ASSERT_TRUE(RunToEnd());
    for (const auto& name : RemoteList().Names()) EXPECT_EQ(Requests(Tree("57/" + name)), 1) << name;
    ExpectSameEntries(LocalList(), RemoteList());
}

TEST_F(HotUpdateFlowTest, TheStartUpRunsOncePerLauncher) {
    Pack(Description());
    server->SetDelay(Tree("resVer.txt"));
    StartLauncher();
    ASSERT_TRUE(Run([&] { return server->HeldCount() == 1; }));

    // The channel runs its callbacks on every initialisation success.
    engine::AndroidBridge::SendMessageToObject("PqAdObj", "CallInitSuccess", "{}");
    Run([] { return false; }, 10);
    EXPECT_TRUE(log.HasFragment(engine::LogLevel::Warning, "reported its initialisation again"));
    server->ClearFaults();
    server->Release();
    ASSERT_TRUE(RunToEntryScene());
    EXPECT_EQ(Requests(Path("PQ/Android/1.2.0/client.json")), 1);
    EXPECT_EQ(Requests(Tree("resVer.txt")), 1);

    // Once the launcher is gone the callback has nothing to reach.
    engine::AndroidBridge::SendMessageToObject("PqAdObj", "CallInitSuccess", "{}");
    Run([] { return false; }, 10);
    EXPECT_EQ(Requests(Path("PQ/Android/1.2.0/client.json")), 1);
}

TEST_F(HotUpdateFlowTest, ProgressFlagsOfAStartThatStoppedEarly) {
    Pack(Description());
    engine::Preferences::SetInt("EnterGameProgressValue", 4 | 8);  // what an earlier start left
    server->SetStatus(Path("PQ/Android/1.2.0/client.json"), 500);
    StartLauncher();
    ASSERT_TRUE(Run([&] { return Requests(Path("PQ/Android/1.2.0/client.json")) >= 3; }));
    EXPECT_EQ(engine::Preferences::GetInt("EnterGameProgressValue", -1), 1);
    server->ClearFaults();
    ASSERT_TRUE(Run([&] { return LauncherAlive() && launcher->CurState() == State::ResVerSync; }));
    EXPECT_EQ(engine::Preferences::GetInt("EnterGameProgressValue", -1), 3);
}

}  // namespace
