// What the launcher keeps on disk: staged writes, the list and version files, and
// stored bundles it must not trust.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/bundle/TextAsset.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/StagingFolder.h"
#include "tests/resmodule/Launcher/HotUpdateFlowFixture.h"
#include "tests/support/CommitRecorder.h"
#include "tests/support/TestFiles.h"

namespace {

namespace fs = std::filesystem;

class StoredStateTest : public HotUpdateFlowFixture {
protected:
    fs::path Staging() const { return root / "persistent" / engine::StagingFolder::FolderName; }
    bool StagingEmpty() const { return !fs::exists(Staging()) || fs::is_empty(Staging()); }

    // Adds a bundle that only the server holds to the served list.
    void ServeExtra(ABInfoDict& remote, const std::string& name, const std::string& content) {
        Serve("Online/Android/57/" + name, content);
        remote.Set(name, Entry("md5 of " + name, static_cast<int32_t>(content.size())));
    }
    // The entry scene's object is there (the scene's name outlives a restart).
    bool RunIntoTheGame() {
        return Run([&] { return Find("GameRoot") != nullptr; });
    }
    void StartAgain() {
        Restart();
        log.Clear();
        StartLauncher();
    }
    // Every file of the persistent res folder, by its path there, with its content.
    std::map<std::string, std::string> StoredFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(Persistent("")))
            if (entry.is_regular_file())
                files[entry.path().lexically_relative(Persistent("")).generic_string()] = ReadFile(entry.path());
        return files;
    }
};

// A bundle name can name no temporary file: neither another bundle's nor the list's,
// and a long name part is not pushed past the file system's limit by a suffix.
TEST_F(StoredStateTest, BundleNamesNeverMeetTheStagedFiles) {
    Pack(Description());
    auto remote = RemoteList();
    const std::string longName = "big/" + std::string(250, 'n');
    const std::vector<std::pair<std::string, std::string>> extras{
        {"big/x.download", "the bundle big/x.download"},
        {"big/x", "the bundle big/x, a little longer"},
        {"abinfo.json.tmp", "the bundle abinfo.json.tmp"},
        {longName, "a bundle with a long name"}};
    for (const auto& [name, content] : extras) ServeExtra(remote, name, content);
    ServeRemoteList(remote);
    // What a run killed while writing left behind.
    fs::create_directories(Staging());
    std::ofstream(Staging() / ".st1-0") << "half a file";
    // big/x comes down only once big/x.download is stored beside it.
    server->SetDelay(Tree("57/big/x"));
    StartLauncher();
    ASSERT_TRUE(Run([&] { return Access().BundleList().Contains("big/x.download") && server->HeldCount() == 1; }));
    EXPECT_FALSE(fs::exists(Staging() / ".st1-0"));
    server->ClearFaults();
    server->Release();
    ASSERT_TRUE(RunToEnd());

    for (const auto& [name, content] : extras) EXPECT_EQ(ReadFile(Persistent(name)), content) << name;
    ExpectSameEntries(LocalList(), remote);
    EXPECT_EQ(ReadFile(Persistent("resVer.txt")), "57");
    EXPECT_TRUE(StagingEmpty());
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "HotUpdate: removed 1 staged files of an interrupted run"));
}

TEST_F(StoredStateTest, AFailedListWriteIsTriedAgainAndHoldsTheNewVersionBack) {
    Pack(Description());
    WriteLocalState(56, RemoteList());
    auto remote = RemoteList();
    ServeExtra(remote, "extra/new", "a new bundle");
    ServeRemoteList(remote);
    server->SetDelay(Tree("57/extra/new"));
    StartLauncher();
    ASSERT_TRUE(Run([&] { return server->HeldCount() == 1; }));
    // Every write of the list file fails, as on a full disk.
    testsupport::CommitRecorder disk;
    disk.FailRenames("abinfo.json");
    server->Release();
    ASSERT_TRUE(Run([&] { return Access().BundleList().Contains("extra/new"); }));
    const double arrived = player.RealTime();
    ASSERT_TRUE(Run([&] { return player.RealTime() - arrived > 3.5; }));
    EXPECT_FALSE(engine::Preferences::HasKey("GameEnterStep9"));
    EXPECT_EQ(ReadFile(Persistent("resVer.txt")), "56");
    // One line per failed write, once a second.
    int failures = 0;
    for (const auto& line : log.Texts(engine::LogLevel::Error))
        failures += line.find("cannot write " + Persistent("abinfo.json").string()) != std::string::npos;
    EXPECT_GE(failures, 3);
    EXPECT_LE(failures, 4);

    disk.StopFailing();
    ASSERT_TRUE(RunToEnd());
    ExpectSameEntries(LocalList(), remote);
    EXPECT_EQ(ReadFile(Persistent("resVer.txt")), "57");
}

// While a download still runs, a tick's write of the list ends only after the tick:
// its failure, seen at a later tick, must still bring the list to disk again.
TEST_F(StoredStateTest, AListWriteThatFailsWhileADownloadRunsIsTriedAgain) {
    Pack(Description());
    WriteLocalState(56, RemoteList());
    auto remote = RemoteList();
    ServeExtra(remote, "extra/new", "a new bundle");
    ServeExtra(remote, "extra/slow", "a bundle held by the server");
    ServeRemoteList(remote);
    server->SetDelay(Tree("57/extra/slow"));
    StartLauncher();
    ASSERT_TRUE(Run([&] { return server->HeldCount() == 1; }));
    testsupport::CommitRecorder disk;
    disk.FailRenames("abinfo.json");
    const std::string failure = "HotUpdate: cannot write " + Persistent("abinfo.json").string();
    ASSERT_TRUE(Run([&] { return Access().BundleList().Contains("extra/new") && log.HasFragment(engine::LogLevel::Error, failure); }));

    disk.StopFailing();
    // A few ticks.
    ASSERT_TRUE(Run([&] { return fs::is_regular_file(Persistent("abinfo.json")) && LocalList().Contains("extra/new"); }, 300));
    EXPECT_EQ(server->HeldCount(), 1) << "the list came with the download still running";
    EXPECT_EQ(ReadFile(Persistent("resVer.txt")), "56");

    server->Release();
    ASSERT_TRUE(RunToEnd());
    ExpectSameEntries(LocalList(), remote);
    EXPECT_EQ(ReadFile(Persistent("resVer.txt")), "57");
}

// An update cut short leaves the list between two releases. When the server then goes
// back to the version still recorded, the next start brings that release back whole.
TEST_F(StoredStateTest, AnUpdateCutShortAndThenWithdrawnIsUndoneByTheNextStart) {
    Pack(Description());
    const auto releaseA = RemoteList();
    WriteLocalState(57, releaseA);
    const auto installed = StoredFiles();

    // Release 58: extra/a changed at the same size; extra/b changed and never served.
    auto releaseB = releaseA;
    releaseB.Find("extra/a")->md5 = "extra/a of 58";
    releaseB.Find("extra/b")->md5 = "extra/b of 58";
    const std::string changed(ReadFile(Persistent("extra/a")).size(), 'B');
    Serve("Online/Android/58/abinfo.json", ABInfoJson::Write(releaseB));
    Serve("Online/Android/58/extra/a", changed);
    server->SetStatus(Tree("58/extra/b"), 500);
    Serve("Online/Android/resVer.txt", "58");
    StartLauncher();
    ASSERT_TRUE(Run([&] {
        const auto stored = LocalList();
        return stored.Contains("extra/a") && stored.Find("extra/a")->md5 == "extra/a of 58";
    }));
    EXPECT_EQ(ReadFile(Persistent("extra/a")), changed);
    EXPECT_EQ(ReadFile(Persistent("resVer.txt")), "57");

    // The run ends there, and the release is withdrawn.
    server->ClearFaults();
    Serve("Online/Android/resVer.txt", "57");
    StartAgain();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(Requests(Tree("57/abinfo.json")), 1);
    EXPECT_EQ(Requests(Tree("57/extra/a")), 1);
    EXPECT_EQ(Requests(Tree("57/extra/b")), 0);
    EXPECT_EQ(StoredFiles(), installed);
    EXPECT_EQ(LabelText("Canvas/VersionLabel"), "1.2.0");

    // Repaired for good: the next start finds the versions equal and asks for no list.
    StartAgain();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(Requests(Tree("57/abinfo.json")), 0);
    EXPECT_EQ(StoredFiles(), installed);
}

// A list write that outlasts a second does not hold the end back: the tick at which the
// last download has finished waits for that write, writes the rest and ends there.
TEST_F(StoredStateTest, ASlowListWriteDoesNotMoveTheEndOfTheSync) {
    Pack(Description());
    HoldDownloads({"b"});
    StartLauncher();
    int writes = 0;
    double firstWrite = 0;
    Access().SetListWriter([&](const std::string& path, const ABInfoDict& list) {
        if (++writes == 1) firstWrite = player.RealTime();
        // Not done at any tick until the launcher waits for it.
        return std::async(std::launch::deferred, [path, text = ABInfoJson::Write(list)] {
            engine::AtomicFile::Outcome outcome;
            outcome.ok = engine::AtomicFile::Write(path, text, &outcome.error);
            return outcome;
        });
    });
    ASSERT_TRUE(Run([&] { return writes == 1 && server->HeldCount() == 1; }));
    EXPECT_TRUE(Access().BundleList().Contains("extra/a"));
    server->Release();
    // The last download arrives with the clock held, before the next tick.
    ASSERT_TRUE(Run([&] { return Access().FinishedWorkers() == 2; }, 6000, 0));

    ASSERT_TRUE(Run([&] { return launcher->CurState() == State::Complete; }));
    EXPECT_LT(player.RealTime() - firstWrite, 1.5) << "ended at the tick after the slow write began";
    ExpectSameEntries(LocalList(), RemoteList());
    EXPECT_EQ(ReadFile(Persistent("resVer.txt")), "57");
}

TEST_F(StoredStateTest, StoredBundlesThatAreMissingOrCutShortAreFetchedAgain) {
    Pack(Description());
    WriteLocalState(57, RemoteList());
    fs::remove(Persistent("extra/a"));
    fs::resize_file(Persistent("extra/b"), 10);
    // The package holds ui/main; a persistent copy of another size is not trusted either.
    fs::create_directories(Persistent("ui"));
    std::ofstream(Persistent("ui/main")) << "cut";
    const auto versionTime = fs::last_write_time(Persistent("resVer.txt"));
    StartLauncher();
    ASSERT_TRUE(RunToEnd());

    EXPECT_TRUE(log.Has(engine::LogLevel::Warning,
                        "HotUpdate: 3 stored bundles are missing or of another size than listed; they are fetched again"));
    for (const char* name : {"extra/a", "extra/b", "ui/main"}) {
        EXPECT_EQ(Requests(Tree(std::string("57/") + name)), 1) << name;
        EXPECT_EQ(ReadFile(Persistent(name)), ReadFile(OnServer(std::string("Online/Android/57/") + name))) << name;
    }
    EXPECT_EQ(Requests(Tree("57/common")), 0);
    ExpectSameEntries(LocalList(), RemoteList());
    EXPECT_EQ(fs::last_write_time(Persistent("resVer.txt")), versionTime);
    EXPECT_EQ(LabelText("Canvas/VersionLabel"), "1.2.0");

    // Everything checks out now: the next start fetches nothing.
    StartAgain();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(Requests(Tree("57/abinfo.json")), 0);
    EXPECT_FALSE(log.HasFragment(engine::LogLevel::Warning, "stored bundles are missing"));
}

// What the check found stays on disk until a download replaces it: a start cut short
// before that finds the bundle missing again and fetches it.
TEST_F(StoredStateTest, AMissingBundleIsStillFetchedAfterAStartCutShort) {
    Pack(Description());
    WriteLocalState(57, RemoteList());
    fs::remove(Persistent("extra/a"));
    server->SetDelay(Tree("57/extra/a"));
    StartLauncher();
    ASSERT_TRUE(Run([&] { return server->HeldCount() == 1; }));

    server->ClearFaults();
    StartAgain();
    server->Release();
    ASSERT_TRUE(RunToEnd());
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning,
                        "HotUpdate: 1 stored bundles are missing or of another size than listed; they are fetched again"));
    EXPECT_EQ(ReadFile(Persistent("extra/a")), ReadFile(OnServer("Online/Android/57/extra/a")));
    ExpectSameEntries(LocalList(), RemoteList());
}

TEST_F(StoredStateTest, ADamagedEntrySceneBundleIsDeletedAndFetchedAtTheNextStart) {
    auto description = Description();
    for (auto& bundle : description["bundles"])
        if (bundle["name"] == "entryscene") bundle["packaged"] = false;
    Pack(description);
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> damage;
    };
    const std::vector<Case> cases{
        {"the same size, but not a bundle any more",
         [](const fs::path& file) {
             const auto size = fs::file_size(file);
             std::ofstream(file, std::ios::binary) << std::string(size, 'x');
         }},
        // It still opens, with its scene under another name.
        {"one letter of the scene's name changed",
         [](const fs::path& file) { ASSERT_TRUE(testsupport::TestFiles::Overwrite(file, "EntryScene", "EntryScenf")); }},
    };
    StartLauncher();
    ASSERT_TRUE(RunIntoTheGame());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.damage(Persistent("entryscene"));
        StartAgain();
        ASSERT_TRUE(Run([&] { return log.HasFragment(engine::LogLevel::Error, "the entry scene EntryScene"); }));
        EXPECT_TRUE(log.Has(engine::LogLevel::Error,
                            "HotUpdate: the entry scene EntryScene could not be loaded: load scene fail:EntryScene"));
        EXPECT_FALSE(fs::exists(Persistent("entryscene")));

        StartAgain();
        ASSERT_TRUE(RunIntoTheGame());
        EXPECT_EQ(Requests(Tree("57/entryscene")), 1);
        EXPECT_EQ(ReadFile(Persistent("entryscene")), ReadFile(OnServer("Online/Android/57/entryscene")));
    }
}

// A downloaded bundle replaces the packaged one of its name. Once its stored copy is
// found damaged and deleted, the packaged file, of the same size, is not taken for it:
// not by the loader, not by the next start, which fetches the download again.
TEST_F(StoredStateTest, ADamagedDownloadIsFetchedAgainNotReplacedByThePackagedCopy) {
    Pack(Description());
    StartLauncher();
    ASSERT_TRUE(RunToEnd());
    // Version 58 changes the login view's text, keeping its length.
    auto description = Description();
    description["resVersion"] = 58;
    WriteSource("ui/login.txt", "LOGIN VIEW");
    packer::PackOutputs outputs;
    outputs.server = root / "www" / "game";
    packer::Packer::Run(packer::DescriptionReader::Parse(description.dump()), root / "src", outputs);
    const std::string served = "Online/Android/58/ui/main";
    ASSERT_EQ(fs::file_size(OnServer(served)), fs::file_size(Packaged("ui/main")));
    StartAgain();
    ASSERT_TRUE(RunToEnd());
    ASSERT_EQ(ReadFile(Persistent("ui/main")), ReadFile(OnServer(served)));

    const auto loginText = [&] {
        std::string text = "<not loaded>";
        auto handle = ResModule::ResManager::Inst().LoadAssetAsync<engine::TextAsset>(
            "Assets/Res/UI/login.txt", [&](std::shared_ptr<engine::TextAsset> t) { text = t ? t->Text() : "<none>"; });
        Run([&] { return !handle || !handle->StillRunning(); });
        return text;
    };
    const auto size = fs::file_size(Persistent("ui/main"));
    std::ofstream(Persistent("ui/main"), std::ios::binary) << std::string(size, 'x');
    EXPECT_EQ(loginText(), "<none>");
    EXPECT_FALSE(fs::exists(Persistent("ui/main")));
    EXPECT_EQ(loginText(), "<none>");

    StartAgain();
    ASSERT_TRUE(RunToEnd());
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning,
                        "HotUpdate: 1 stored bundles are missing or of another size than listed; they are fetched again"));
    EXPECT_EQ(Requests(Path(served)), 1);
    EXPECT_EQ(loginText(), "LOGIN VIEW");
}

// The device's own paths blocked, each on a first run: the entry in the way goes with
// one warning, the update ends with the stored state right, and the next start finds
// nothing to do.
TEST_F(StoredStateTest, ABlockedPathOfTheSystemsOwnIsClearedAndTheUpdateConverges) {
    const fs::path outside = root / "elsewhere";
    struct Case {
        std::string what;
        std::function<void()> block;
        std::string warning;
    };
    const auto folderAt = [&](const std::string& name) {
        return Case{"a folder where " + name + " goes",
                    [this, name] {
                        fs::create_directories(Persistent(name) / "inner");
                        std::ofstream(Persistent(name) / "inner" / "x") << "x";
                    },
                    "Removed a folder in the way of " + Persistent(name).string()};
    };
    const std::string stagingWarning = "Removed the entry in the way of the staging folder " + Staging().string();
    const std::vector<Case> cases{
        folderAt("abinfo.json"),
        folderAt("resVer.txt"),
        folderAt("extra/a"),
        {"a file where the staging folder goes", [&] { std::ofstream(Staging()) << "in the way"; }, stagingWarning},
        {"a link from the staging folder elsewhere",
         [&] {
             fs::create_directories(outside);
             std::ofstream(outside / "keep") << "not the launcher's";
             fs::create_directory_symlink(outside, Staging());
         },
         stagingWarning},
    };
    Pack(Description());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        fs::remove_all(root / "persistent");
        fs::create_directories(Persistent(""));
        engine::Preferences::DeleteAll();
        c.block();
        log.Clear();
        StartLauncher();
        if (!Run([] { return engine::Preferences::HasKey("GameEnterStep9"); }, 1500)) {
            ADD_FAILURE() << "the update did not end";
            continue;
        }
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, c.warning), 1);
        const auto stored = [&](const std::string& name) {
            return fs::is_regular_file(Persistent(name)) ? ReadFile(Persistent(name)) : "<not a file>";
        };
        EXPECT_EQ(stored("resVer.txt"), "57");
        for (const char* name : {"extra/a", "extra/b"})
            EXPECT_EQ(stored(name), ReadFile(OnServer(std::string("Online/Android/57/") + name))) << name;
        if (fs::is_regular_file(Persistent("abinfo.json"))) ExpectSameEntries(LocalList(), RemoteList());
        else ADD_FAILURE() << "no list file";
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(Staging())));
        EXPECT_TRUE(StagingEmpty());

        StartAgain();
        EXPECT_TRUE(RunToEnd());
        EXPECT_EQ(Requests(Tree("57/abinfo.json")) + Requests(Tree("57/extra/a")) + Requests(Tree("57/extra/b")), 0);
        EXPECT_FALSE(log.HasFragment(engine::LogLevel::Warning, "in the way"));
    }
    EXPECT_EQ(ReadFile(outside / "keep"), "not the launcher's");
}

// What a later step relies on is on disk before it: a bundle before the list that
// records it, and the list before the version that goes with it. A power cut cannot be
// seen, so the order of the renames and their folders' syncs is.
TEST_F(StoredStateTest, EachRenameIsSyncedBeforeALaterStepReliesOnIt) {
    Pack(Description());
    WriteLocalState(56, RemoteList());
    auto remote = RemoteList();
    ServeExtra(remote, "extra/new", "a new bundle");
    ServeRemoteList(remote);
    testsupport::CommitRecorder disk;
    StartLauncher();
    ASSERT_TRUE(RunToEnd());
    ASSERT_EQ(ReadFile(Persistent("resVer.txt")), "57");

    const auto events = disk.Events();
    const auto find = [&](const std::function<bool(const testsupport::CommitRecorder::Event&)>& match) {
        return std::find_if(events.begin(), events.end(), match) - events.begin();
    };
    const std::string list = Persistent("abinfo.json").string();
    const std::string version = Persistent("resVer.txt").string();
    const auto bundleSynced = find([&](const auto& e) { return e.synced && e.target == Persistent("extra/new").string(); });
    const auto listed = find([&](const auto& e) {
        return e.synced && e.target == list && ABInfoJson::Read(e.content)->Contains("extra/new");
    });
    const auto versionRenamed = find([&](const auto& e) { return !e.synced && e.target == version; });
    ASSERT_LT(versionRenamed, static_cast<long>(events.size()));
    EXPECT_LT(bundleSynced, listed);
    EXPECT_LT(listed, versionRenamed);
    // The last list on disk before the version's rename is the one that goes with it.
    const auto lastList = std::find_if(events.rbegin() + static_cast<long>(events.size() - versionRenamed), events.rend(),
                                       [&](const auto& e) { return e.synced && e.target == list; });
    ASSERT_NE(lastList, events.rend());
    ExpectSameEntries(*ABInfoJson::Read(lastList->content), remote);
    EXPECT_NE(find([&](const auto& e) { return e.synced && e.target == version && e.content == "57"; }),
              static_cast<long>(events.size()));
}

engine::Task Throwing() {
    co_await engine::NextFrame();
    throw std::runtime_error("out of memory");
}
engine::Task Ending() { co_return; }

// However a worker ends, the synchronisation sees it end.
TEST_F(StoredStateTest, AWorkerThatThrowsIsCountedAndLogged) {
    StartLauncher();
    Access().RunCountedWorker(Throwing());
    Access().RunCountedWorker(Ending());
    ASSERT_TRUE(Pump([&] { return Access().FinishedWorkers() == 2; }, 5));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "HotUpdate: a download worker failed: out of memory"));
}

}  // namespace
