/*
 * Checks that KeyboardReader turns raw key bytes into edited lines without blocking, using a pipe
 * in place of the terminal.
 */
#include "player/view/KeyboardReader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

class KeyboardReaderTest : public ::testing::Test {
protected:
    KeyboardReaderTest() { EXPECT_EQ(::pipe(ends), 0); }
    ~KeyboardReaderTest() override {
        ::close(ends[0]);
        if (ends[1] >= 0) ::close(ends[1]);
    }
    void Type(const std::string& keys) { ASSERT_EQ(::write(ends[1], keys.data(), keys.size()), ssize_t(keys.size())); }

    int ends[2] = {-1, -1};
};

TEST_F(KeyboardReaderTest, LinesWithEditingKeysAndWithoutWaiting) {
    gameplayer::KeyboardReader keys(ends[0]);
    EXPECT_EQ(keys.ReadLines(), Strings{}) << "waited for input";
    // The literal is split because "\x7f3" would be read as one longer hex escape. Backspace
    // removes the 2, which leaves "13".
    Type("12\x7f" "3\n");
    Type("x\x1b[A\x1b[1;5Cy\r");            // arrow keys dropped
    Type("\xE4\xB8\xAD\xE6\x96\x87\x7f\n");  // backspace takes back a whole character
    Type("gone\x15kept\t\n");                // Ctrl-U clears, tab dropped
    Type("part");
    EXPECT_EQ(keys.ReadLines(), (Strings{"13", "xy", "\xE4\xB8\xAD", "kept"}));
    EXPECT_EQ(keys.Partial(), "part");
    Type("ial\n");
    ::close(ends[1]);
    // Tells the destructor that the write end is already closed, so it is not closed twice.
    ends[1] = -1;
    EXPECT_EQ(keys.ReadLines(), Strings{"partial"});
    EXPECT_EQ(keys.ReadLines(), Strings{}) << "the end of the input";
}

}  // namespace
