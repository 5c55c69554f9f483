#pragma once
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "player/view/NoticeBoard.h"
#include "player/view/Screen.h"
#include "player/view/ScriptedInput.h"
#include "player/view/TapScript.h"
#include "player/view/ViewChangeLog.h"
#include "player/view/WidgetActions.h"

namespace gameplayer {

class KeyboardReader;
class LogLineBuffer;
class TerminalMode;
class TerminalRegion;

// The phone's screen for the player: after each frame it performs the scripted taps
// and what the user typed, then shows the active scene's visible interface and the
// on-screen notices. On a terminal that is a region under the scrolling log, redrawn
// in place when it changes, at most ten times a second, with the buttons and fields
// numbered for typing; elsewhere each change is one log line.
class PlayerView {
public:
    static constexpr double RedrawSeconds = 0.1;

    struct Mode {
        bool terminal = false;            // draw in place on the output
        std::optional<int> keyboard;      // with terminal: read typing from this descriptor
        std::optional<int> sizeFrom;      // with terminal: the descriptor to ask the size of
        int columns = 80, rows = 24;      // the size when it cannot be asked
    };

    PlayerView(Mode mode, std::vector<ScriptedInput> script, std::ostream& out);
    ~PlayerView();
    PlayerView(const PlayerView&) = delete;
    PlayerView& operator=(const PlayerView&) = delete;

    // The mode for this output: in place when it is the process's standard output on
    // a terminal (and view is true), with typing when the standard input is one too.
    static Mode ModeFor(const std::ostream& out, bool view);

    // Where log lines go: above the region on a terminal, else to the output.
    std::ostream& LogOut();

    // After each frame of the current engine::Player.
    void Frame();
    // When the run ends, while the player still exists: waits for the notices under
    // way, shows the last screen, reports the scripted steps not performed and gives
    // the terminal back.
    void Finish();

    // Whether a tap made the app quit.
    bool UserQuit() const { return actions_.UserQuit(); }
    // Whether every scripted step was performed.
    bool ScriptDone() const { return script_.Remaining().empty(); }
    // The next scripted step ("--tap PATH"); "" when none is left.
    std::string PendingStep() const;

private:
    void Show(bool last);
    std::vector<std::string> RegionLines(const Screen& screen, bool last) const;
    std::pair<int, int> TerminalSize() const;

    Mode mode_;
    std::ostream& out_;
    WidgetActions actions_;
    TapScript script_;
    NoticeBoard notices_;
    ViewChangeLog changeLog_;
    std::unique_ptr<TerminalMode> terminalMode_;
    std::unique_ptr<KeyboardReader> keyboard_;
    std::unique_ptr<TerminalRegion> region_;
    std::unique_ptr<LogLineBuffer> logBuffer_;
    std::unique_ptr<std::ostream> logStream_;
    Screen drawn_;  // what the region shows; typed numbers refer to it
    std::vector<std::string> drawnLines_;
    double lastDraw_ = -1;
    std::string answer_;  // to the last typed line
    bool finished_ = false;
};

}  // namespace gameplayer
