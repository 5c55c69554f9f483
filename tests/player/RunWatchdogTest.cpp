/*
 * Checks when RunWatchdog speaks up about a run that does not get on, and what it says. Times are
 * plain seconds passed in by the tests. Hint answers once after a stretch without progress, while
 * TimedOut can be asked again and words its answer from the latest events.
 */
#include <gtest/gtest.h>

#include "player/RunWatchdog.h"

namespace {

using gameplayer::RunWatchdog;

TEST(RunWatchdogTest, HintComesOnceAfterThirtySecondsWithoutProgressAndNamesTheLastFailure) {
    // Zero means no time-out, so only the hint can come.
    RunWatchdog watchdog(0);
    watchdog.RequestFailed("http://h/a", "refused");
    EXPECT_FALSE(watchdog.Hint(29.9));
    const auto hint = watchdog.Hint(30);
    ASSERT_TRUE(hint);
    EXPECT_NE(hint->find("the last failure: http://h/a: refused"), std::string::npos) << *hint;
    EXPECT_NE(hint->find("--timeout"), std::string::npos) << *hint;
    EXPECT_FALSE(watchdog.Hint(90)) << "one hint per run";
    EXPECT_FALSE(watchdog.TimedOut(1e9)) << "no time-out was given";
}

TEST(RunWatchdogTest, ProgressPutsTheHintOff) {
    // Both kinds of progress must restart the wait: progress at 20 moves the hint from 30 to 50.
    for (const bool byScene : {false, true}) {
        RunWatchdog watchdog(0);
        if (byScene)
            watchdog.SceneChanged(20);
        else
            watchdog.RequestSucceeded(20);
        EXPECT_FALSE(watchdog.Hint(49)) << byScene;
        EXPECT_TRUE(watchdog.Hint(50)) << byScene;
    }
}

TEST(RunWatchdogTest, TimeOutNamesTheLatestFailure) {
    RunWatchdog watchdog(5);
    EXPECT_FALSE(watchdog.TimedOut(4.9));
    EXPECT_EQ(*watchdog.TimedOut(5), "player: the entry scene was not reached in 5 s; the last failure: none");
    watchdog.RequestFailed("http://h/a", "refused");
    // The later failure replaces the earlier one, whichever kind it was.
    watchdog.LoadFailed("load ab fail:entryscene");
    EXPECT_NE(watchdog.TimedOut(6)->find("the last failure: load ab fail:entryscene"), std::string::npos);
    watchdog.ForcedUpdateAlertOpened();
    EXPECT_NE(watchdog.TimedOut(6)->find("the server asks for a newer app version"), std::string::npos);
}

TEST(RunWatchdogTest, AnOpenAlertIsNamedByItsTextInTheHintAndAtTheTimeOut) {
    RunWatchdog watchdog(40);
    watchdog.AlertShown("Download 0.09MB over mobile data?");
    const auto hint = watchdog.Hint(30);
    ASSERT_TRUE(hint);
    EXPECT_NE(hint->find("; waiting on the open alert \"Download 0.09MB over mobile data?\". Give --timeout"),
              std::string::npos)
        << *hint;
    EXPECT_EQ(*watchdog.TimedOut(40),
              "player: the entry scene was not reached in 40 s; waiting on the open alert \"Download 0.09MB over "
              "mobile data?\"");
    // With an alert open, the failure is added behind the alert's text and does not replace it.
    watchdog.RequestFailed("http://h/a", "refused");
    EXPECT_NE(watchdog.TimedOut(40)->find("\"; the last failure: http://h/a: refused"), std::string::npos);
    // An empty value says that the alert was closed, which brings back the plain wording with the
    // failure alone.
    watchdog.AlertShown(std::nullopt);
    EXPECT_EQ(*watchdog.TimedOut(40), "player: the entry scene was not reached in 40 s; the last failure: http://h/a: refused");
}

TEST(RunWatchdogTest, TheTimeOutEndsAReachedRunToo) {
    RunWatchdog watchdog(5);
    // Reaching the goal ends the hints but not the time-out, whose text now names the scene and
    // what the run still waits for.
    watchdog.GoalReached("EntryScene");
    EXPECT_FALSE(watchdog.Hint(100)) << "no hint once the run is where it was to go";
    EXPECT_FALSE(watchdog.TimedOut(4.9));
    EXPECT_EQ(*watchdog.TimedOut(5), "player: the time-out of 5 s passed in scene EntryScene, waiting for the app to quit");
    // The optional second argument replaces the default "for the app to quit".
    EXPECT_EQ(*watchdog.TimedOut(5, "--tap Canvas/Ok"),
              "player: the time-out of 5 s passed in scene EntryScene, waiting on --tap Canvas/Ok");
}

}  // namespace
