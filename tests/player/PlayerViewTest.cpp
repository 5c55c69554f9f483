/*
 * Checks the player's view in its two modes: a region redrawn in place on a terminal, and plain
 * log lines without one. The terminal tests type into a pipe, step the player and the view frame
 * by frame, and run the output through a small terminal emulator, so they compare what a user
 * would see and not the escape codes used. The clock only moves with the frames, 1/60 s each,
 * which makes the redraw limit exact.
 */
#include "player/view/PlayerView.h"

#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/android/SimulatedDevice.h"
#include "sdk/Android/Demo/AndroidNoticeTask.h"
#include "tests/player/ViewFixture.h"

namespace {

using gameplayer::PlayerView;
using gameplayer::ScriptedInput;
using Strings = std::vector<std::string>;

// What a terminal shows after this output: line breaks, carriage returns, cursor up
// (ESC [ n A) and clear to the end of the screen (ESC [ J); the screen never scrolls.
Strings TerminalScreen(const std::string& output) {
    Strings screen{""};
    size_t row = 0, column = 0;
    for (size_t i = 0; i < output.size(); ++i) {
        const char c = output[i];
        if (c == '\n') {
            ++row;
            column = 0;
            if (row == screen.size()) screen.emplace_back();
        } else if (c == '\r') {
            column = 0;
        } else if (c == '\x1b') {
            // Finds the letter that ends the sequence. For ESC [ 7 A the digits between the
            // bracket and the A give the count "7".
            size_t end = output.find_first_of("AJ", i);
            const std::string count = output.substr(i + 2, end - i - 2);
            if (output[end] == 'A') {
                // A cursor movement without a number means one row.
                row -= count.empty() ? 1 : std::stoul(count);
            } else {
                // Clears from the cursor on: the rest of this row and all rows below it.
                screen[row].resize(column);
                screen.resize(row + 1);
            }
            // The loop's own step then moves past the final letter.
            i = end;
        } else {
            // One byte a column: the region is cleared before it is written again.
            if (screen[row].size() <= column) screen[row].resize(column + 1, ' ');
            screen[row][column++] = c;
        }
    }
    return screen;
}

class PlayerViewTest : public playertest::ViewFixture {
protected:
    PlayerViewTest() { EXPECT_EQ(::pipe(keys), 0); }
    ~PlayerViewTest() override {
        ::close(keys[0]);
        ::close(keys[1]);
    }

    // A terminal 60 columns wide whose keys come from the read end of the pipe.
    PlayerView::Mode Terminal() const {
        PlayerView::Mode mode;
        mode.terminal = true;
        mode.keyboard = keys[0];
        mode.columns = 60;
        return mode;
    }
    void Type(const std::string& text) { ASSERT_EQ(::write(keys[1], text.data(), text.size()), ssize_t(text.size())); }
    // One turn of the run: the player steps first, so the view draws the state after that step.
    void Frame(PlayerView& view) {
        player.StepFrame(1.0 / 60);
        view.Frame();
    }
    engine::Text& Title() { return *engine::SceneObject::Find("Canvas/Title")->GetComponent<engine::Text>(); }

    int keys[2] = {-1, -1};
    std::ostringstream out;
};

TEST_F(PlayerViewTest, TerminalRegionRedrawnInPlaceAtMostTenTimesASecondUnderTheLog) {
    BuildInterface();
    PlayerView view(Terminal(), {}, out);
    Frame(view);
    view.LogOut() << "[INFO] a log line\n" << std::flush;
    const Strings first{
        "[INFO] a log line",
        "--  --------------------------------------------------------",
        "  Hello",
        "  [##########----------]  50%  3 of 6",
        "  [1] Name: \"ann\"",
        "  [2] OK  [3] Cancel",
        "  a number and Enter taps a button, FIELD=TEXT fills a field",
        "> ",
    };
    EXPECT_EQ(TerminalScreen(out.str()), first);

    // Changes within a tenth of a second wait; the last of them is drawn after it.
    for (int i = 1; i <= 5; ++i) {
        // Five frames make about 0.083 s, less than the tenth of a second between redraws, so the
        // screen must still show the first drawing. The sixth frame below reaches 0.1 s and draws
        // "Hello 5" alone.
        Title().SetValue("Hello " + std::to_string(i));
        Frame(view);
    }
    EXPECT_EQ(TerminalScreen(out.str()), first);
    Frame(view);
    Strings second = first;
    second[2] = "  Hello 5";
    EXPECT_EQ(TerminalScreen(out.str()), second);

    view.Finish();
    view.LogOut() << "[INFO] after the end\n" << std::flush;
    Strings last(second.begin(), second.end() - 2);  // no help or typing line
    last.push_back("[INFO] after the end");
    // The log line's final line break starts one more, empty row.
    last.push_back("");
    EXPECT_EQ(TerminalScreen(out.str()), last);
}

TEST_F(PlayerViewTest, TypedNumbersTapTheButtonsShown) {
    BuildInterface();
    PlayerView view(Terminal(), {}, out);
    Frame(view);
    Type("3");
    // Seven frames are about 0.117 s, enough for a redraw to show the typed character. The digit
    // alone must not tap anything; only Enter does.
    for (int i = 0; i < 7; ++i) Frame(view);
    EXPECT_EQ(TerminalScreen(out.str()).back(), "> 3");
    Type("\n");
    Frame(view);
    EXPECT_EQ(clicks, "Cancel;");
    for (int i = 0; i < 7; ++i) Frame(view);
    const Strings screen = TerminalScreen(out.str());
    // The answer to the tap takes the place of the help line above the typing line.
    EXPECT_EQ(screen[screen.size() - 2], "  tapped 3");
    EXPECT_EQ(screen.back(), "> ");
    EXPECT_FALSE(view.UserQuit());
}

TEST_F(PlayerViewTest, WithoutTerminalChangesAreLogLinesAndTheEndWaitsForNotices) {
    BuildInterface();
    // The default mode has no terminal. The scripted tap names a button that does not exist, so it
    // is still pending when the run ends.
    PlayerView view({}, {{ScriptedInput::Kind::Tap, "Canvas/Missing", ""}}, out);
    // The very stream passed in, since without a region there is nothing to keep log lines apart
    // from.
    EXPECT_EQ(&view.LogOut(), &out);
    Frame(view);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "view: button Canvas/Ok \"OK\""));

    // A notice on its way to the phone's user-interface thread when the run ends.
    auto& device = engine::SimulatedDevice::Instance();
    const pellsdkdemo_nx::AndroidNoticeTask notice("done", device.Activity());
    // Only queued here. Finish must let it run and log it before it returns, or the last notice of
    // a run would be lost.
    device.UiThread().Post([notice] { notice.Run(); });
    view.Finish();
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "view: notice \"done\""));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error,
                        "player: --tap Canvas/Missing was not performed; the closest existing path is Canvas/Ok"));
    EXPECT_EQ(out.str(), "") << "the view wrote to the output itself";
}

}  // namespace
