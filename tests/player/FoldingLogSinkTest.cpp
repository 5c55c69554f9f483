/*
 * Checks that FoldingLogSink prints a repeated line, or a repeated group of lines, once and then a
 * count in place of the repeats. The tests write lines into a string stream and compare the whole
 * output; a manual clock stands in for real time, so the periodic reports can be tested without
 * waiting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/ManualClock.h"
#include "player/FoldingLogSink.h"

namespace {

using engine::LogLevel;

class FoldingLogSinkTest : public ::testing::Test {
protected:
    void Write(const std::vector<std::string>& lines) {
        for (const auto& line : lines) sink.Write(LogLevel::Info, line);
    }
    // Takes the output and empties the stream, so each call returns only what was printed since
    // the one before.
    std::string Printed() {
        std::string text = out.str();
        out.str("");
        return text;
    }

    std::ostringstream out;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    // Declared last because it is built from the stream and the clock, which must exist before it.
    gameplayer::FoldingLogSink sink{out, clock};
};

TEST_F(FoldingLogSinkTest, RepeatsOfALineOrAGroupAreCountedUntilAnotherLineComes) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::string printed;
    };
    // In "a repeat cut short" the third "get" may begin another repeat, so it is held back. When
    // "ok" comes instead of "fail", the one full repeat is reported, then the held "get" and "ok"
    // are printed.
    const std::vector<Case> cases = {
        {"one line", {"a", "b", "b", "b", "c"},
         "[INFO] a\n[INFO] b\n[INFO] (the last line repeated 2 times)\n[INFO] c\n"},
        {"a retry's two lines", {"get", "fail", "get", "fail", "get", "fail", "done"},
         "[INFO] get\n[INFO] fail\n[INFO] (the last 2 lines repeated 2 times)\n[INFO] done\n"},
        {"a repeat cut short", {"get", "fail", "get", "fail", "get", "ok"},
         "[INFO] get\n[INFO] fail\n[INFO] (the last 2 lines repeated 1 time)\n[INFO] get\n[INFO] ok\n"},
        {"no repeats", {"a", "b", "c"}, "[INFO] a\n[INFO] b\n[INFO] c\n"},
        {"a line again further back than a group", {"1", "2", "3", "4", "5", "1"},
         "[INFO] 1\n[INFO] 2\n[INFO] 3\n[INFO] 4\n[INFO] 5\n[INFO] 1\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream printed;
        gameplayer::FoldingLogSink fresh(printed, clock);
        for (const auto& line : c.lines) fresh.Write(LogLevel::Info, line);
        fresh.Flush();
        EXPECT_EQ(printed.str(), c.printed) << c.what;
    }
}

TEST_F(FoldingLogSinkTest, SameTextAtAnotherLevelIsAnotherLine) {
    sink.Write(LogLevel::Info, "x");
    sink.Write(LogLevel::Error, "x");
    EXPECT_EQ(Printed(), "[INFO] x\n[ERROR] x\n");
}

TEST_F(FoldingLogSinkTest, CountIsReportedEveryFewSecondsWhileTheRepeatsGoOn) {
    Write({"retry", "retry", "retry"});
    // No time has passed yet, so the two repeats are counted but not reported.
    sink.Tick();
    EXPECT_EQ(Printed(), "[INFO] retry\n");
    clock->Advance(gameplayer::FoldingLogSink::ReportSeconds);
    sink.Tick();
    EXPECT_EQ(Printed(), "[INFO] (the last line repeated 2 times)\n");
    clock->Advance(gameplayer::FoldingLogSink::ReportSeconds);
    sink.Tick();
    EXPECT_EQ(Printed(), "") << "no repeats since the last report";
    // The count starts afresh after each report: this repeat gives 1, not 3, and "done" brings it
    // out at once.
    Write({"retry", "done"});
    EXPECT_EQ(Printed(), "[INFO] (the last line repeated 1 time)\n[INFO] done\n");
}

}  // namespace
