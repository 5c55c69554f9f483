// End-to-end runs of the player whose screen is answered by scripted taps: the
// launcher's alert box for a download over mobile data and for a forced app update,
// and the buttons of the publisher SDK's demo scene. The output is no terminal, so
// the view writes one log line per change.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/RunFixture.h"

namespace {

namespace fs = std::filesystem;

class PlayerViewTest : public e2e::RunFixture {
protected:
    // The demo profile with mobile reachability, written to the test's own work folder. The
    // launcher then asks before it downloads, which gives the tests an alert to answer or to leave
    // open.
    std::string MobileProfile() const {
        auto profile = DemoProfile();
        profile["reachability"] = "mobile";
        return WriteProfile(profile);
    }
};

TEST_F(PlayerViewTest, MobileDataConfirmationAnsweredByATapGoesOnToTheEntryScene) {
    const auto run = Play(Paced({"--profile", MobileProfile(), "--content", DEMO_CONTENT_DIR, "--tap",
                                 "Canvas/Alert/Confirm"}));
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string& out = run.output;
    // InOrder looks for each fragment after the start of the one before, so the download label
    // counts only if it comes after the tap and the hidden button. The closing quote and line
    // break pin the end of a text: a longer label would not match.
    std::vector<std::string> steps{
        " over mobile data?\"\n",  // the alert's content, with the size of the download
        "[INFO] view: button Canvas/Alert/Cancel \"Quit\"\n",
        "[INFO] view: button Canvas/Alert/Confirm \"Download\"\n",
        "[INFO] player: tap Canvas/Alert/Confirm\n",
        "[INFO] view: hidden Canvas/Alert/Confirm\n",
        "[INFO] view: text Canvas/StateLabel \"Downloading resources\"\n",
        "[INFO] player: scene EntryScene\n",
    };
    EXPECT_TRUE(InOrder(out, steps));
    EXPECT_EQ(out.find("[ERROR]"), std::string::npos) << out;
}

TEST_F(PlayerViewTest, CancellingTheMobileDataConfirmationIsTheUsersQuit) {
    const auto run = Play(Paced({"--profile", MobileProfile(), "--content", DEMO_CONTENT_DIR, "--tap",
                                 "Canvas/Alert/Cancel"}));
    ASSERT_FALSE(run.timedOut) << run.output;
    // 3 sets a quit by the user apart from 0 for a run that reached its goal and 1 for one that
    // did not.
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_TRUE(HasLine(run.output, "[INFO] player: tap Canvas/Alert/Cancel")) << run.output;
    EXPECT_NE(run.output.find("(the user quit)"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("player: scene EntryScene"), std::string::npos) << run.output;
    // The fragment stops before the status, so a request for this bundle fails the test whatever
    // the server answered.
    EXPECT_EQ(run.output.find("GET /demo-cdn/Online/Android/3/entryscene"), std::string::npos) << run.output;
}

TEST_F(PlayerViewTest, ForcedUpdateAlertShowsItsTextsAndItsConfirmQuits) {
    // The version file is rewritten below, so the test works on a copy; the demo content stays as
    // it is for the other tests, and TearDown removes the copy with the work folder.
    const fs::path content = work / "content";
    fs::copy(DEMO_CONTENT_DIR, content, fs::copy_options::recursive);
    int versions = 0;
    // Only the server tree is changed. The package keeps the version it has, and the server
    // announces 2.0.0.
    for (const auto& entry : fs::recursive_directory_iterator(content / "server"))
        if (entry.path().filename() == "appversion.txt") {
            std::ofstream(entry.path(), std::ios::trunc) << "2.0.0";
            ++versions;
        }
    // With no file rewritten there would be no new version to announce, and the checks below would
    // fail for a reason hard to see. Stop here instead.
    ASSERT_EQ(versions, 1);

    const auto run = Play(Paced({"--profile", DEMO_PROFILE_PATH, "--content", content.string(), "--tap", "Canvas/Alert/Confirm"}));
    ASSERT_FALSE(run.timedOut) << run.output;
    // The same button path as in the mobile data alert, with another outcome: there Confirm goes
    // on to the entry scene with 0, here it ends the run as a user's quit.
    EXPECT_EQ(run.exitCode, 3) << run.output;
    for (const char* line : {
             "[INFO] view: text Canvas/Alert/Title \"Update\"",
             "[INFO] view: text Canvas/Alert/Content \"A new version of the app is available.\"",
             "[INFO] view: button Canvas/Alert/Cancel \"Quit\"",
             "[INFO] view: button Canvas/Alert/Confirm \"Download\"",
             "[INFO] player: tap Canvas/Alert/Confirm",
         })
        EXPECT_TRUE(HasLine(run.output, line)) << line << "\n" << run.output;
    EXPECT_EQ(run.output.find("needHotupdate"), std::string::npos) << "the start went on" << run.output;
}

TEST_F(PlayerViewTest, DemoSceneButtonsTappedShowTheirCallbackNotices) {
    // The demo scene does not quit by itself, so the limit of 100 frames ends the run. Reaching
    // the scene and making both taps is enough for exit code 0.
    const auto run = Play({"--demo", "--scene", "SdkDemo", "--tap", "Canvas/Panel/Login", "--tap",
                           "Canvas/Panel/Pay", "--frames", "100", "--fps", "0"});
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string& out = run.output;
    EXPECT_TRUE(HasLine(out, "[INFO] view: button Canvas/Panel/Login \"登录\"")) << out;
    const size_t login = out.find("[INFO] view: notice \"Ludra 收到原生回调：登录成功\"\n");
    const size_t pay = out.find("[INFO] view: notice \"Ludra 收到原生回调：支付成功\"\n");
    // Both positions must be real before they are compared: npos is the largest size_t, so a
    // missing pay notice would still pass as later than login.
    ASSERT_NE(login, std::string::npos) << out;
    ASSERT_NE(pay, std::string::npos) << out;
    EXPECT_LT(login, pay) << out;
    // The taps reached the simulated publisher SDK.
    const std::string calls = Read(work / "android-calls.jsonl");
    EXPECT_NE(calls.find("\"method\":\"login\""), std::string::npos);
    EXPECT_NE(calls.find("\"method\":\"pay\""), std::string::npos);
}

TEST_F(PlayerViewTest, AMistypedTapPathEndsTheRunWithExitCodeOneNamingTheClosestPath) {
    // The scene is reached and the other taps are made; one step never was possible.
    const auto run = Play({"--demo", "--scene", "SdkDemo", "--tap", "Canvas/Panel/Login", "--tap", "Canvas/Panel/Pya",
                           "--frames", "100", "--fps", "0"});
    ASSERT_FALSE(run.timedOut) << run.output;
    // Two good taps in this scene end with 0 in the test above, so the 1 here comes from the tap
    // that was not made.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(HasLine(run.output, "[INFO] player: tap Canvas/Panel/Login")) << run.output;
    EXPECT_TRUE(HasLine(run.output, "[ERROR] player: --tap Canvas/Panel/Pya was not performed; the closest existing "
                                    "path is Canvas/Panel/Pay"))
        << run.output;
}

TEST_F(PlayerViewTest, AnUnansweredAlertIsWhatTheTimeOutNames) {
    // No tap and no frame limit: the player's own time-out of 1 s has to end the run, long before
    // the 100 s after which Play would kill it and set timedOut.
    const auto run = Play({"--profile", MobileProfile(), "--content", DEMO_CONTENT_DIR, "--timeout", "1"});
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 1) << run.output;
    // Only the start of the alert's text is matched, as the rest of it holds the size of the
    // download.
    EXPECT_NE(LineWith(run.output, "[ERROR] player: the entry scene was not reached in 1 s; waiting on the open alert "
                                   "\"Download "),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("last failure: none"), std::string::npos) << run.output;
}

TEST_F(PlayerViewTest, ScenesThatCanBeOpened) {
    const auto list = Play({"--scenes"});
    EXPECT_EQ(list.exitCode, 0) << list.output;
    // The whole output is compared, and it includes standard error, so a stray log line would fail
    // this as well as a new scene.
    EXPECT_EQ(list.output, "Launcher\nSdkDemo\n");
    const auto unknown = Play({"--demo", "--scene", "Nowhere"});
    // 2 is the code of a run that could not start, as for a bad option; 1 is left for runs that
    // started and fell short.
    EXPECT_EQ(unknown.exitCode, 2) << unknown.output;
    EXPECT_NE(unknown.output.find("no scene named Nowhere (see --scenes)"), std::string::npos) << unknown.output;
}

}  // namespace
