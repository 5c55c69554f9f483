/*
 * Checks how --tap and --type arguments become one list of ScriptedInput steps. Parse uses a new
 * app for each call, so no arguments carry over.
 */
#include "player/view/ScriptOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using gameplayer::ScriptedInput;
using Kind = ScriptedInput::Kind;

std::vector<ScriptedInput> Parse(std::vector<std::string> args) {
    CLI::App app;
    // Has to exist before app.parse, which otherwise would not know the two options.
    gameplayer::ScriptOptions script(app);
    std::reverse(args.begin(), args.end());  // CLI11 takes the arguments from the back
    app.parse(args);
    return script.Steps(app);
}

TEST(ScriptOptionsTest, TapsAndTypingKeepTheirCommandLineOrder) {
    const std::vector<ScriptedInput> expected{{Kind::Tap, "A/b", ""},
                                              {Kind::Type, "Panel/Field", "x=1 y"},
                                              {Kind::Tap, "A/c", ""},
                                              {Kind::Type, "F", ""}};
    // The first equals sign splits path from text: Panel/Field=x=1 y gives the text x=1 y, and F=
    // gives an empty one.
    EXPECT_EQ(Parse({"--tap", "A/b", "--type", "Panel/Field=x=1 y", "--tap=A/c", "--type", "F="}), expected);
    EXPECT_EQ(Parse({}), std::vector<ScriptedInput>{});
}

TEST(ScriptOptionsTest, OneValueAnOccurrenceAndTypingNeedsPathAndText) {
    EXPECT_THROW(Parse({"--tap", "A", "B"}), CLI::ParseError);
    EXPECT_THROW(Parse({"--type", "no-equals-sign"}), CLI::ParseError);
}

}  // namespace
