#include <filesystem>
#include <string>

#include "tests/resmodule/Launcher/HotUpdateFlowFixture.h"

namespace {

using BundleDownloadTest = HotUpdateFlowFixture;

// A bundle is kept only as the list names it: a stale copy on the server that is
// longer than listed, and an answer 206 that carries the file, fail their downloads
// and are fetched again; neither is stored or listed until the server serves the
// right files.
TEST_F(BundleDownloadTest, ABundleOfAnotherSizeOrA206IsFetchedAgainAndNeverListedMeanwhile) {
    Pack(Description());
    const std::string goodA = ReadFile(OnServer("Online/Android/57/extra/a"));
    Serve("Online/Android/57/extra/a", goodA + "stale");
    server->SetStatusWithFile(Tree("57/extra/b"), 206);
    StartLauncher();

    ASSERT_TRUE(Run([&] { return Requests(Tree("57/extra/a")) >= 3 && Requests(Tree("57/extra/b")) >= 3; }));
    Run([] { return false; }, 150);  // more than one list write
    ASSERT_EQ(launcher->CurState(), State::Downloading);
    for (const char* name : {"extra/a", "extra/b"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Access().BundleList().Contains(name));
        EXPECT_FALSE(LocalList().Contains(name));
        EXPECT_FALSE(std::filesystem::exists(Persistent(name)));
    }
    const std::string listed = std::to_string(goodA.size());
    EXPECT_TRUE(log.HasFragment(engine::LogLevel::Error, "HotUpdate: the bundle extra/a came with " +
                                                             std::to_string(goodA.size() + 5) +
                                                             " bytes where the list names " + listed +
                                                             "; it is fetched again"));
    EXPECT_GE(InfoLinesWith("HTTP/1.1 206 Partial Content for url:" + BaseUrl() + "/Online/Android/57/extra/b"), 3);

    Serve("Online/Android/57/extra/a", goodA);
    server->ClearFaults();
    ASSERT_TRUE(RunToEnd());
    for (const char* name : {"extra/a", "extra/b"})
        EXPECT_EQ(ReadFile(Persistent(name)), ReadFile(OnServer(std::string("Online/Android/57/") + name))) << name;
    ExpectSameEntries(LocalList(), RemoteList());
    EXPECT_EQ(ReadFile(Persistent("resVer.txt")), "57");
}

// A body sent without its length is stopped as it grows past the listed size, at a
// point that varies with the chunks: every attempt gives the same line, so that the
// repeats fold.
TEST_F(BundleDownloadTest, ABodyStoppedAsItGrowsPastItsSizeIsNamedAlikeEachTime) {
    Pack(Description());
    const std::string goodA = ReadFile(OnServer("Online/Android/57/extra/a"));
    Serve("Online/Android/57/extra/a", goodA + std::string(256 * 1024, 'x'));
    server->SetUnannounced(Tree("57/extra/a"), std::string::npos);
    StartLauncher();

    ASSERT_TRUE(Run([&] { return Requests(Tree("57/extra/a")) >= 3; }));
    const std::string line = "HotUpdate: the bundle extra/a came with more than " + std::to_string(goodA.size()) +
                             " bytes where the list names " + std::to_string(goodA.size()) + "; it is fetched again";
    EXPECT_GE(log.Count(engine::LogLevel::Error, line), 2);
    EXPECT_FALSE(std::filesystem::exists(Persistent("extra/a")));
}

}  // namespace
