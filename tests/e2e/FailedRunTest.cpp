// End-to-end runs that cannot go on, or cannot start: each ends, and says why.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/RunFixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class FailedRunTest : public e2e::RunFixture {
protected:
    static size_t CountLines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }
};

TEST_F(FailedRunTest, ServerDownFoldsTheLogAndTimesOutNamingTheFailure) {
    // Port 9 (discard) has no server on a test machine: every request is refused.
    const auto content = PackDemo("down", [](json& d) { d["settings"]["remoteUrl"] = "http://127.0.0.1:9/cdn"; });
    const fs::path logFile = work / "player.log";
    const auto run = Play({"--profile", DEMO_PROFILE_PATH, "--package", (content / "package").string(), "--timeout",
                           "1", "--fps", "200", "--log-file", logFile.string()});
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 1) << run.output;
    const std::string address = "http://127.0.0.1:9/cdn/PQ/Android/1.0.0/client.json";
    EXPECT_NE(LineWith(run.output, "[ERROR] player: the entry scene was not reached in 1 s; the last failure: " +
                                       address + ": "),
              std::string::npos)
        << run.output;
    // The retries are folded on the terminal; the log file keeps every line.
    EXPECT_NE(LineWith(run.output, " repeated "), std::string::npos) << run.output;
    const std::string log = Read(logFile);
    EXPECT_EQ(log.find(" repeated "), std::string::npos);
    EXPECT_GT(CountLines(log), 3 * CountLines(run.output)) << run.output;
}

TEST_F(FailedRunTest, ContentOfAnotherPasswordEndsNamingTheBundleThatWouldNotOpen) {
    const auto other = PackDemo("other", [](json& d) { d["password"] = "another password"; });
    const auto run = Play({"--profile", DEMO_PROFILE_PATH, "--server", (other / "server").string(), "--package",
                           (fs::path(DEMO_CONTENT_DIR) / "package").string(), "--timeout", "60", "--fps", "200"});
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 1) << run.output;
    const size_t closing = LineWith(run.output, "[ERROR] player: the entry scene EntryScene could not be loaded: ");
    ASSERT_NE(closing, std::string::npos) << run.output;
    const std::string line = run.output.substr(closing, run.output.find('\n', closing) - closing);
    EXPECT_NE(line.find("the content may have been packed with another password or stored form"), std::string::npos)
        << line;
}

TEST_F(FailedRunTest, NoBundleForTheEntrySceneEndsTheRunAtOnce) {
    const auto content = PackDemo("unnamed", [](json& d) {
        for (auto& bundle : d["bundles"])
            if (bundle["name"] == "entryscene") bundle["name"] = "startscene";
    });
    const auto run = Play({"--profile", DEMO_PROFILE_PATH, "--content", content.string(), "--timeout", "60"});
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(LineWith(run.output, "[ERROR] player: the entry scene EntryScene could not be loaded: "), std::string::npos)
        << run.output;
    EXPECT_EQ(LineWith(run.output, "was not reached"), std::string::npos) << run.output;
}

TEST_F(FailedRunTest, ForcedUpdateTimesOutSayingTheServerAsksForANewerApp) {
    const auto content = PackDemo("newer", [](json& d) { d["appVersion"] = "2.0.0"; });
    const auto run = Play({"--profile", DEMO_PROFILE_PATH, "--content", content.string(), "--timeout", "1"});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(LineWith(run.output, "the last failure: the server asks for a newer app version"), std::string::npos)
        << run.output;
}

TEST_F(FailedRunTest, DamagedEntrySceneBundleEndsTheRunSayingWhichSceneAndWhy) {
    ASSERT_EQ(Play(Paced({"--demo"})).exitCode, 0);
    // Same size, other bytes: the stored list still takes it for the downloaded bundle.
    const fs::path bundle = work / "persistent" / "res" / "entryscene";
    const auto size = fs::file_size(bundle);
    std::ofstream(bundle, std::ios::binary | std::ios::trunc) << std::string(size, '\0');
    const auto run = Play(Paced({"--demo"}));
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(LineWith(run.output, "[ERROR] player: the entry scene EntryScene could not be loaded: Bundle could not "
                                   "be opened from " + bundle.string()),
              std::string::npos)
        << run.output;
}

TEST_F(FailedRunTest, GameCodeThatDidNotLoadEndsWithExitCodeOneThoughTheEntrySceneCame) {
    struct Case {
        const char* what;
        std::function<void(json&)> change;
        std::string line;
    };
    const std::vector<Case> cases{
        {"a package that is no code", [](json& d) { d["codeBundles"][0]["packages"][0]["file"] = "assets/Welcome.txt"; },
         "[ERROR] player: the game's code did not load fully: Assembly.Load fail:DemoGame "},
        {"no code bundle", [](json& d) { d["codeBundles"] = json::array(); },
         "[ERROR] player: the game's code did not load fully: Unknown component type 'DemoGame.GameMain' on object "
         "'GameMain'; skipped"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto content = PackDemo(std::string("code-") + std::to_string(&c - cases.data()), c.change);
        // Without its code the game never quits: the time-out ends the run.
        const auto run = e2e::PlayerProcess::Run(
            Command({"--profile", DEMO_PROFILE_PATH, "--content", content.string(), "--fps", "200", "--timeout", "3"}),
            std::chrono::seconds(40));
        ASSERT_FALSE(run.timedOut) << run.output;
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_TRUE(HasLine(run.output, "[INFO] player: scene EntryScene")) << run.output;
        EXPECT_NE(LineWith(run.output, c.line), std::string::npos) << run.output;
        fs::remove_all(work / "persistent");
    }
}

TEST_F(FailedRunTest, BadDeviceProfilesEndTheStartWithOneLineNamingTheMember) {
    struct Case {
        const char* what;
        std::function<void(json&)> change;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"text for a number", [](json& p) { p["safeArea"]["x"] = "a"; },
         "member \"safeArea.x\" must be a number from 0 to 100000; it is \"a\""},
        {"huge language", [](json& p) { p["systemLanguage"] = 1e300; }, "\"systemLanguage\" must be a whole number"},
        {"fractional language", [](json& p) { p["systemLanguage"] = 10.5; }, "\"systemLanguage\" must be a whole number"},
        {"huge stall time-out", [](json& p) { p["httpStallTimeoutSeconds"] = 1e300; },
         "\"httpStallTimeoutSeconds\" must be a number from 0 to 86400"},
        {"unknown reachability", [](json& p) { p["reachability"] = "carrier"; },
         "\"reachability\" must be one of \"none\", \"mobile\", \"local\""},
        {"unknown platform", [](json& p) { p["platform"] = "Amiga"; }, "\"platform\" must be one of"},
        {"number for a flag", [](json& p) { p["hasCurrentActivity"] = 1; }, "\"hasCurrentActivity\" must be true or false"},
        {"number for a culture", [](json& p) { p["culture"] = 7; }, "\"culture\" must be a locale name that ICU knows"},
        {"unknown culture", [](json& p) { p["culture"] = "zz-ZZ"; },
         "\"culture\" must be a locale name that ICU knows, such as \"en-US\" or \"de_DE\"; it is \"zz-ZZ\""},
        {"culture of an unknown region", [](json& p) { p["culture"] = "en-QQ"; }, "\"culture\" must be a locale name"},
        {"app version in words", [](json& p) { p["appVersion"] = "1.0.beta"; },
         "\"appVersion\" must be decimal integers joined by \".\", such as \"1.0.0\"; it is \"1.0.beta\""},
        {"empty app version", [](json& p) { p["appVersion"] = ""; }, "\"appVersion\" must be decimal integers"},
        {"account of the wrong kind", [](json& p) { p["publisherSdk"]["account"]["token"] = json::array(); },
         "\"publisherSdk.account.token\" must be a text"},
        {"failure code of the wrong kind", [](json& p) { p["publisherSdk"]["failures"]["login"]["code"] = true; },
         "\"publisherSdk.failures.login.code\" must be a text or a number"},
        {"action list of texts", [](json& p) { p["publisherSdk"]["actionTypes"] = {"101"}; },
         "\"publisherSdk.actionTypes[0]\" must be a whole number"},
        {"channel of the wrong kind", [](json& p) { p["channel"] = "PQ"; }, "\"channel\" must be an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto profile = DemoProfile();
        c.change(profile);
        const auto run = Play({"--profile", WriteProfile(profile), "--content", DEMO_CONTENT_DIR});
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("player: scene"), std::string::npos) << run.output;
    }

    // Nesting too deep for the stack to copy.
    std::ofstream(work / "deep.json") << "{\"appConfig\":" << std::string(100000, '[') << std::string(100000, ']') << "}";
    const auto deep = Play({"--profile", (work / "deep.json").string(), "--content", DEMO_CONTENT_DIR});
    EXPECT_EQ(deep.exitCode, 2) << deep.output;
    EXPECT_NE(deep.output.find("nests deeper than 64 levels"), std::string::npos) << deep.output;

    // A member nothing reads is named, and the run goes on.
    auto profile = DemoProfile();
    profile["reachabilty"] = "mobile";
    const auto run = Play(Paced({"--profile", WriteProfile(profile), "--content", DEMO_CONTENT_DIR}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(LineWith(run.output, "[WARN] player: the device profile member \"reachabilty\" is not known"),
              std::string::npos)
        << run.output;
}

TEST_F(FailedRunTest, TwoContentsKeepTheirOwnWorkFolders) {
    for (const char* name : {"alpha", "beta"}) fs::copy(DEMO_CONTENT_DIR, work / name, fs::copy_options::recursive);
    // Runs in the default work folder of each content, not in the test's.
    auto play = [&](const std::string& name, std::vector<std::string> more) {
        std::vector<std::string> args{PLAYER_PATH, "--profile", DEMO_PROFILE_PATH, "--content", (work / name).string(),
                                      "--fps", "200", "--frames", "20000"};
        args.insert(args.end(), more.begin(), more.end());
        return e2e::PlayerProcess::Run(args);
    };
    auto folderOf = [](const std::string& output) {
        const std::string first = "[INFO] player: work folder ";
        EXPECT_EQ(output.rfind(first, 0), 0u) << output;
        const size_t end = output.find_first_of(" \n", first.size());
        return fs::path(output.substr(first.size(), end - first.size()));
    };
    const std::string download = "/Online/Android/3/entryscene 200";

    const auto alpha = play("alpha", {"--fresh", "--verbose"});
    ASSERT_EQ(alpha.exitCode, 0) << alpha.output;
    const fs::path alphaFolder = folderOf(alpha.output);
    EXPECT_EQ(alphaFolder.filename().string().rfind("alpha-", 0), 0u) << alphaFolder;
    // --verbose: one line per request with its status, bytes and time.
    const auto size = fs::file_size(fs::path(DEMO_CONTENT_DIR) / "server/Online/Android/3/entryscene");
    EXPECT_NE(LineWith(alpha.output, download + ", " + std::to_string(size) + " bytes, "), std::string::npos)
        << alpha.output;

    const auto beta = play("beta", {"--fresh"});
    ASSERT_EQ(beta.exitCode, 0) << beta.output;
    const fs::path betaFolder = folderOf(beta.output);
    EXPECT_NE(betaFolder, alphaFolder);
    EXPECT_NE(LineWith(beta.output, "GET /demo-cdn" + download), std::string::npos) << "beta started from alpha's state";

    const auto again = play("alpha", {});
    EXPECT_EQ(folderOf(again.output), alphaFolder);
    EXPECT_EQ(LineWith(again.output, "GET /demo-cdn" + download), std::string::npos) << again.output;
    const auto fresh = play("alpha", {"--fresh"});
    EXPECT_NE(LineWith(fresh.output, "GET /demo-cdn" + download), std::string::npos) << fresh.output;

    fs::remove_all(alphaFolder);
    fs::remove_all(betaFolder);
}

TEST_F(FailedRunTest, FreshEmptiesOnlyAWorkFolderThePlayerMade) {
    auto play = [&](const fs::path& folder) {
        return e2e::PlayerProcess::Run({PLAYER_PATH, "--demo", "--frames", "2", "--fresh", "--work", folder.string()});
    };
    // A folder of the user's own: refused, nothing touched.
    const fs::path mine = work / "mine";
    fs::create_directories(mine);
    std::ofstream(mine / "notes.txt") << "my notes";
    const auto refused = play(mine);
    EXPECT_EQ(refused.exitCode, 2) << refused.output;
    EXPECT_NE(LineWith(refused.output, "player: --fresh empties only a work folder that the player made, and " +
                                           mine.string() + " holds files of its own"),
              std::string::npos)
        << refused.output;
    EXPECT_EQ(Read(mine / "notes.txt"), "my notes");
    EXPECT_FALSE(fs::exists(mine / "persistent"));

    // A folder the player made is its own to empty, again and again.
    const fs::path made = work / "made";
    for (int run = 0; run < 2; ++run) {
        const auto fresh = play(made);
        EXPECT_EQ(fresh.exitCode, 1) << fresh.output;  // the frame limit came first
        EXPECT_NE(LineWith(fresh.output, "(emptied)"), std::string::npos) << fresh.output;
        EXPECT_TRUE(fs::exists(made / "persistent")) << fresh.output;
    }
}

TEST_F(FailedRunTest, PackerRefusesWhatCannotWork) {
    const fs::path source = work / "src";
    fs::copy(DEMO_STAGE_DIR, source, fs::copy_options::recursive);
    const auto good = json::parse(Read(source / "content.json"));
    struct Case {
        std::function<void(json&)> change;
        std::string message;
    };
    const std::vector<Case> cases = {
        {[](json& d) { d["bundels"] = json::array(); }, "unknown member \"bundels\" (did you mean \"bundles\"?)"},
        {[](json& d) { d["mixBundles"] = {"demo/comon"}; }, "mixBundles names \"demo/comon\", which is no bundle"},
        {[](json& d) { d["settings"]["remoteUrl"] = "127.0.0.1/demo-cdn"; }, "must be an http:// or https:// address"},
        {[](json& d) { d["bundles"][0]["name"] = "demo/my common"; }, "holds a blank"},
    };
    for (const auto& c : cases) {
        auto description = good;
        c.change(description);
        std::ofstream(source / "content.json") << description.dump(2);
        const auto run = RunPacker({(source / "content.json").string(), "--server", (work / "out").string()});
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_FALSE(fs::exists(work / "out"));
    }
    const auto folder = RunPacker({source.string(), "--server", (work / "out").string()});
    EXPECT_EQ(folder.exitCode, 1);
    EXPECT_NE(folder.output.find("is a folder"), std::string::npos) << folder.output;
}

}  // namespace
