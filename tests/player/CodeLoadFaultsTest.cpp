/*
 * Checks which log lines CodeLoadFaults takes as a sign that the game's code did not load, and how
 * it words them. The tests feed it level and text pairs through Write and read the collected
 * findings back through Lines.
 */
#include "player/CodeLoadFaults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using gameplayer::CodeLoadFaults;

TEST(CodeLoadFaultsTest, TheLinesOfCodeThatDidNotLoadAndNoOthers) {
    struct Case {
        LogLevel level;
        std::string text;
        bool fault;
    };
    // Both level and text decide: "Unknown component type" counts as a warning but not as
    // information, and a failed bundle counts only if it is one of the code bundles.
    const std::vector<Case> cases{
        {LogLevel::Error, "cannot find ab for prefix: hotupdateassembly0", true},
        {LogLevel::Error, "load ab fail:hotupdateassembly1", true},
        {LogLevel::Error, "Cannot find assembly:Game in hotupdateassembly0", true},
        {LogLevel::Error, "Assembly.Load fail:Game not a loadable code package", true},
        {LogLevel::Warning, "Unknown component type 'Game.Main' on object 'Main'; skipped", true},
        // The metadata bundle is optional; other bundles fail the scene load, which ends the run itself.
        {LogLevel::Error, "cannot find ab for prefix: aotgenericassembly", false},
        {LogLevel::Error, "load ab fail:entryscene", false},
        {LogLevel::Info, "Assembly.Load:Game", false},
        {LogLevel::Info, "Unknown component type 'x'", false},
    };
    for (const auto& c : cases) {
        // A new collector for each row, so the count below belongs to this line alone.
        CodeLoadFaults faults;
        faults.Write(c.level, c.text);
        const auto lines = faults.Lines();
        EXPECT_EQ(lines.size(), c.fault ? 1u : 0u) << c.text;
        // EXPECT_EQ does not stop the test, so lines[0] needs its own guard against an empty list.
        if (c.fault && !lines.empty()) {
            EXPECT_EQ(lines[0], "player: the game's code did not load fully: " + c.text);
        }
    }
}

TEST(CodeLoadFaultsTest, ABundleThatWouldNotOpenIsNamedWithTheCauseAndARepeatOnce) {
    CodeLoadFaults faults;
    // This line gives the cause but makes no entry of its own; it shows up in parentheses behind
    // the failure of the same bundle.
    faults.Write(LogLevel::Error, "Bundle could not be opened from /p/hotupdateassembly0: bad header");
    faults.Write(LogLevel::Error, "load ab fail:hotupdateassembly0");
    for (int i = 0; i < 3; ++i) faults.Write(LogLevel::Warning, "Unknown component type 'G' on object 'M'; skipped");
    EXPECT_EQ(faults.Lines(), (std::vector<std::string>{
                                  "player: the game's code did not load fully: load ab fail:hotupdateassembly0 "
                                  "(Bundle could not be opened from /p/hotupdateassembly0: bad header)",
                                  "player: the game's code did not load fully: Unknown component type 'G' on object "
                                  "'M'; skipped",
                              }));
}

}  // namespace
