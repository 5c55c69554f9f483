// End-to-end runs of the player on the demo content that break what it stores: a run
// killed during a download, and stored bundles cut short or deleted between runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/io/StagingFolder.h"
#include "tests/e2e/RunFixture.h"
#include "tests/support/LoopbackServer.h"

namespace {

namespace fs = std::filesystem;

class StoredStateRunTest : public e2e::RunFixture {
protected:
    fs::path Res() const { return work / "persistent" / "res"; }
    fs::path Staging() const { return work / "persistent" / engine::StagingFolder::FolderName; }
    static fs::path Served() { return fs::path(DEMO_CONTENT_DIR) / "server" / "Online" / "Android" / "3"; }

    // Every bundle the device holds is the server's, every one the package lacks is
    // there, the list is the server's and nothing is left staged.
    void ExpectStoredAsServed() const {
        const auto list = nlohmann::json::parse(Read(Res() / "abinfo.json"));
        EXPECT_EQ(list, nlohmann::json::parse(Read(Served() / "abinfo.json")));
        for (const auto& [name, entry] : list.items()) {
            const fs::path stored = Res() / name;
            const bool packaged = fs::exists(fs::path(DEMO_CONTENT_DIR) / "package" / "res" / name);
            if (!packaged) {
                EXPECT_TRUE(fs::exists(stored)) << name;
            }
            if (fs::exists(stored)) {
                EXPECT_EQ(Read(stored), Read(Served() / name)) << name;
            }
        }
        EXPECT_EQ(Read(Res() / "resVer.txt"), "3");
        EXPECT_TRUE(!fs::exists(Staging()) || fs::is_empty(Staging()));
    }

};

TEST_F(StoredStateRunTest, AStartKilledDuringADownloadIsRepairedByTheNextStart) {
    // The demo server tree on a server of the test's own, which holds the code
    // bundle's download after its first bytes; the package's settings point at it.
    fs::create_directories(work / "www");
    testsupport::LoopbackServer server((work / "www").string());
    fs::copy(fs::path(DEMO_CONTENT_DIR) / "server", work / "www" / "demo-cdn", fs::copy_options::recursive);
    fs::copy(fs::path(DEMO_CONTENT_DIR) / "package", work / "package", fs::copy_options::recursive);
    auto settings = nlohmann::json::parse(Read(work / "package" / "ResConfig.json"));
    settings["remoteUrl"] = server.BaseUrl() + "/demo-cdn";
    std::ofstream(work / "package" / "ResConfig.json") << settings.dump(2);
    const std::string held = "/demo-cdn/Online/Android/3/hotupdateassembly0";
    server.SetStall(held, 64 * 1024, 1);
    const auto args = Command(Paced({"--profile", DEMO_PROFILE_PATH, "--package", (work / "package").string()}));

    {
        e2e::PlayerProcess killed(args);
        ASSERT_TRUE(server.WaitUntilHeld(1)) << killed.Wait().output;
        killed.Kill();
        const auto outcome = killed.Wait();
        EXPECT_EQ(outcome.exitCode, -1) << outcome.output;
    }
    server.Release();
    // The download was on its way into a staged file, never into the bundle's own.
    EXPECT_FALSE(fs::exists(Res() / "hotupdateassembly0"));
    ASSERT_TRUE(fs::exists(Staging()));
    EXPECT_FALSE(fs::is_empty(Staging()));

    const auto again = e2e::PlayerProcess::Run(args);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    // The other download may have been cut off as well.
    EXPECT_NE(again.output.find("staged files of an interrupted run"), std::string::npos) << again.output;
    EXPECT_EQ(server.RequestCount(held), 2);
    ExpectStoredAsServed();
}

TEST_F(StoredStateRunTest, ACutEntrySceneBundleAndADeletedCodeBundleAreFetchedByTheNextStart) {
    const auto args = Command(Paced({"--demo"}));
    const auto first = e2e::PlayerProcess::Run(args);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    fs::resize_file(Res() / "entryscene", fs::file_size(Res() / "entryscene") / 2);
    fs::remove(Res() / "hotupdateassembly0");

    const auto second = e2e::PlayerProcess::Run(args);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("HotUpdate: 2 stored bundles are missing or of another size than listed"),
              std::string::npos)
        << second.output;
    for (const char* name : {"entryscene", "hotupdateassembly0"})
        EXPECT_NE(second.output.find(std::string("GET /demo-cdn/Online/Android/3/") + name + " 200"), std::string::npos)
            << name;
    EXPECT_NE(second.output.find("GameMain: logged in, quitting"), std::string::npos) << second.output;
    ExpectStoredAsServed();
}

// Bytes changed in place, the file still opening: the entry scene's bundle with one
// letter of its scene's name changed, the code bundle with the last byte of its code
// package changed. The start that meets the damage deletes the file; the next one
// fetches it and plays the game.
TEST_F(StoredStateRunTest, AStoredBundleChangedInPlaceIsDeletedAndFetchedByTheNextStart) {
    const auto args = Command(Paced({"--demo"}));
    ASSERT_EQ(e2e::PlayerProcess::Run(args).exitCode, 0);
    struct Case {
        const char* bundle;
        std::string from;
        std::string to;
    };
    for (const auto& c : {Case{"entryscene", "EntryScene", "EntryScenf"}, Case{"hotupdateassembly0", "", ""}}) {
        SCOPED_TRACE(c.bundle);
        const fs::path file = Res() / c.bundle;
        std::string bytes = Read(file);
        if (c.from.empty()) {
            bytes.back() = static_cast<char>(bytes.back() ^ 0x20);
        } else {
            const auto at = bytes.find(c.from);
            ASSERT_NE(at, std::string::npos);
            bytes.replace(at, c.to.size(), c.to);
        }
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

        // Without its code the game never quits: a short run shows it.
        const auto damaged = e2e::PlayerProcess::Run(Command({"--demo", "--fps", "200", "--frames", "400"}));
        EXPECT_EQ(damaged.output.find("GameMain: logged in, quitting"), std::string::npos) << damaged.output;
        EXPECT_NE(damaged.output.find("ResManager: deleted the damaged bundle file " + file.string()), std::string::npos)
            << damaged.output;
        EXPECT_FALSE(fs::exists(file));

        const auto again = e2e::PlayerProcess::Run(args);
        ASSERT_EQ(again.exitCode, 0) << again.output;
        EXPECT_NE(again.output.find(std::string("GET /demo-cdn/Online/Android/3/") + c.bundle + " 200"),
                  std::string::npos)
            << again.output;
        EXPECT_NE(again.output.find("GameMain: logged in, quitting"), std::string::npos) << again.output;
        ExpectStoredAsServed();
    }
}

}  // namespace
