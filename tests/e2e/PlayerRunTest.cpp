// End-to-end runs of the player executable on the demo content: the launcher scene
// on a simulated phone, the packed server tree on a local HTTP server (the player's
// own or nginx), the game's code package, its entry scene and a login.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/NginxServer.h"
#include "tests/e2e/RunFixture.h"

namespace {

namespace fs = std::filesystem;

const std::string Separator = "\xCE\xA0";  // "Π"

class PlayerRunTest : public e2e::RunFixture {};

TEST_F(PlayerRunTest, DemoGoesFromTheLauncherToTheEntrySceneAndLogsIn) {
    const fs::path logFile = work / "player.log";
    const auto first = Play(Paced({"--demo", "--log-file", logFile.string()}));
    ASSERT_FALSE(first.timedOut) << first.output;
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::string& out = first.output;

    // In this order: the launcher, the entry scene, the game's login and its quit.
    std::vector<std::string> steps{
        "[INFO] player: scene Launcher",
        "[INFO] player: scene EntryScene",
        "[INFO] GameMain: welcome to the demo game",
        "[INFO] GameMain: requesting a login",
        "[INFO] GameMain: BridgeReceiveSDK 9000" + Separator + "<token>" + Separator + "p10001" + Separator + "10001" +
            Separator + "DemoPlayer" + Separator + "66" + Separator + "1001" + Separator + "1001001" + Separator + "66\n",
        "[INFO] GameMain: BridgeReceiveSDK 2003" + Separator + "\n",
        "[INFO] GameMain: logged in, quitting",
        "(the app quit)",
    };
    ASSERT_TRUE(InOrder(out, steps));
    EXPECT_EQ(out.find("demo-session-token"), std::string::npos) << "the login token reached the log";
    EXPECT_EQ(LineWith(out, "[ERROR]"), std::string::npos) << out;
    // The log file holds the same lines.
    EXPECT_EQ(Read(logFile), out);

    // The first run found no local state: it downloaded the two bundles that the
    // package lacks and recorded the remote resource version.
    const fs::path res = work / "persistent" / "res";
    const fs::path remote = fs::path(DEMO_CONTENT_DIR) / "server" / "Online" / "Android" / "3";
    EXPECT_EQ(Read(res / "resVer.txt"), "3");
    const auto list = nlohmann::json::parse(Read(res / "abinfo.json"));
    EXPECT_EQ(list, nlohmann::json::parse(Read(remote / "abinfo.json")));
    for (const char* downloaded : {"entryscene", "hotupdateassembly0"}) {
        EXPECT_EQ(Read(res / downloaded), Read(remote / downloaded)) << downloaded;
        EXPECT_NE(LineWith(out, std::string("GET /demo-cdn/Online/Android/3/") + downloaded + " 200"), std::string::npos)
            << downloaded;
    }
    EXPECT_FALSE(fs::exists(res / "demo" / "common")) << "a packaged bundle that did not change was downloaded";
    // The publisher's native SDK was asked to initialise and to log in.
    const std::string calls = Read(work / "android-calls.jsonl");
    EXPECT_NE(calls.find("\"method\":\"init\""), std::string::npos);
    EXPECT_NE(calls.find("\"method\":\"login\""), std::string::npos);

    // The next start finds the versions equal: nothing is downloaded, and the game
    // starts again.
    const auto second = Play(Paced({"--demo"}));
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(LineWith(second.output, "[INFO] GameMain: logged in, quitting"), std::string::npos) << second.output;
    EXPECT_EQ(second.output.find("GET /demo-cdn/Online/Android/3/"), std::string::npos) << second.output;
    EXPECT_EQ(Read(res / "resVer.txt"), "3");
}

// As users deploy: the server tree on a web server of its own, the player given only
// the app package, whose settings point at that server.
TEST_F(PlayerRunTest, PackageOnlyRunTakesItsBundlesFromNginx) {
    const fs::path nginxPath = NGINX_PATH;
    if (nginxPath.empty() || !fs::exists(nginxPath)) GTEST_SKIP() << "nginx is not installed";
    const fs::path content = DEMO_CONTENT_DIR;
    e2e::NginxServer nginx(nginxPath, content / "server", "/demo-cdn", work / "nginx");

    const fs::path package = work / "package";
    fs::copy(content / "package", package, fs::copy_options::recursive);
    auto settings = nlohmann::json::parse(Read(package / "ResConfig.json"));
    settings["remoteUrl"] = nginx.Origin() + "/demo-cdn";
    std::ofstream(package / "ResConfig.json") << settings.dump(2);

    const auto run = Play(Paced({"--profile", DEMO_PROFILE_PATH, "--package", package.string()}));
    nginx.Stop();
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(LineWith(run.output, "[INFO] player: scene EntryScene"), std::string::npos) << run.output;
    EXPECT_NE(LineWith(run.output, "[INFO] GameMain: logged in, quitting"), std::string::npos) << run.output;
    EXPECT_EQ(LineWith(run.output, "player: serving"), std::string::npos) << "the player served the tree itself";
    EXPECT_EQ(LineWith(run.output, "[ERROR]"), std::string::npos) << run.output;

    // nginx gave out the two bundles that the package lacks, as they are on the server.
    const std::string served = Read(nginx.AccessLog());
    const fs::path res = work / "persistent" / "res";
    for (const char* downloaded : {"entryscene", "hotupdateassembly0"}) {
        EXPECT_NE(served.find(std::string("\"GET /demo-cdn/Online/Android/3/") + downloaded + " HTTP/1.1\" 200"),
                  std::string::npos)
            << served;
        EXPECT_EQ(Read(res / downloaded), Read(content / "server" / "Online" / "Android" / "3" / downloaded));
    }
}

TEST_F(PlayerRunTest, PublisherInitialisationFailureEndsTheRunBeforeTheEntryScene) {
    auto profile = DemoProfile();
    profile["publisherSdk"]["failures"]["init"] = {{"code", "-1001"}, {"msg", "network unavailable"}};
    const auto run = Play(Paced({"--profile", WriteProfile(profile), "--content", DEMO_CONTENT_DIR}));
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(LineWith(run.output, "[INFO] player: scene Launcher"), std::string::npos) << run.output;
    EXPECT_EQ(LineWith(run.output, "player: scene EntryScene"), std::string::npos) << run.output;
    EXPECT_NE(LineWith(run.output, "(the app quit)"), std::string::npos) << run.output;
    EXPECT_NE(LineWith(run.output, "[ERROR] player: the game's entry scene was not reached"), std::string::npos)
        << run.output;
}

TEST_F(PlayerRunTest, FrameLimitEndsTheRunBeforeTheEntryScene) {
    const auto run = Play({"--demo", "--frames", "3"});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(LineWith(run.output, "[INFO] player: stopped after 3 frames in scene Launcher (frame limit reached)"),
              std::string::npos)
        << run.output;
}

TEST_F(PlayerRunTest, TheTimeOutEndsARunThatReachedItsScene) {
    // The demo scene waits for taps for good: the time-out ends the run, which reached its scene.
    const auto run = e2e::PlayerProcess::Run(Command({"--demo", "--scene", "SdkDemo", "--timeout", "1"}),
                                             std::chrono::seconds(30));
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(HasLine(run.output, "[INFO] player: the time-out of 1 s passed in scene SdkDemo, waiting for the app "
                                    "to quit"))
        << run.output;
}

TEST_F(PlayerRunTest, RunsThatCannotStart) {
    std::ofstream(work / "broken.json") << "{ not json";
    // Numbers that no double holds, in a member that is read and in one nothing reads.
    std::ofstream(work / "huge.json") << R"({"platform": "Android", "screenWidth": 1e400})";
    std::ofstream(work / "huge-unknown.json") << R"({"extra": {"list": [1, {"x": 2}, -1e400]}})";
    fs::create_directories(work / "empty-package");
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string message;
    };
    const std::vector<Case> cases{
        {{}, 2, "give a device profile (--profile) or --demo"},
        {{"--profile", (work / "broken.json").string()}, 2, "is not valid JSON: parse error at line 1, column 4"},
        {{"--demo", "--package", (work / "empty-package").string()}, 2, "no settings file"},
        // Command-line mistakes: CLI11's message, and the code of a run that could not start.
        {{"--profile", (work / "missing.json").string()}, 2, "File does not exist"},
        {{"--demo", "--content", DEMO_CONTENT_DIR}, 2, "excludes"},
        {{"--demo", "--timeout", "soon"}, 2, "--timeout must be a number of seconds above 0"},
        {{"--profile", (work / "huge.json").string()}, 2,
         "huge.json: the device profile member \"screenWidth\" holds a number too large for a double"},
        {{"--profile", (work / "huge-unknown.json").string()}, 2,
         "the device profile member \"extra.list[2]\" holds a number too large for a double"},
        // Numbers of the command line that are no number of their kind, refused in words.
        {{"--demo", "--timeout", "nan"}, 2, "--timeout must be a number of seconds above 0"},
        {{"--demo", "--timeout", "1e400"}, 2, "--timeout must be a number of seconds above 0"},
        {{"--demo", "--timeout", "0"}, 2, "--timeout must be a number of seconds above 0"},
        {{"--demo", "--fps", "inf"}, 2, "--fps must be a number of frames a second, 0 or more"},
        {{"--demo", "--fps", "-1"}, 2, "--fps must be a number of frames a second, 0 or more"},
        {{"--demo", "--frames", "1.5"}, 2, "--frames must be a whole number of frames, 0 or more"},
        {{"--demo", "--frames", "99999999999999999999"}, 2, "--frames must be a whole number of frames, 0 or more"},
        {{"--demo", "--no-such-option"}, 2, "--no-such-option"},
    };
    for (const auto& c : cases) {
        const auto run = Play(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        // No bound of a range spelled out in 309 digits.
        EXPECT_EQ(run.output.find("0000000000"), std::string::npos) << run.output;
    }
}

}  // namespace
