#include "player/view/PlayerView.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <iostream>

#include "engine/android/SimulatedDevice.h"
#include "engine/android/sim/AndroidNoticeClass.h"
#include "engine/core/Log.h"
#include "engine/core/Player.h"
#include "engine/core/SceneCatalog.h"
#include "player/view/KeyboardReader.h"
#include "player/view/LogLineBuffer.h"
#include "player/view/ScreenLayout.h"
#include "player/view/ScreenReader.h"
#include "player/view/TerminalMode.h"
#include "player/view/TerminalRegion.h"
#include "player/view/TextWidth.h"
#include "player/view/TypedCommand.h"

namespace gameplayer {

namespace {

constexpr const char* Hint = "a number and Enter taps a button, FIELD=TEXT fills a field";

bool Blank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

PlayerView::PlayerView(Mode mode, std::vector<ScriptedInput> script, std::ostream& out)
    : mode_(mode), out_(out), script_(std::move(script)) {
    if (!mode_.terminal) return;
    region_ = std::make_unique<TerminalRegion>(out_);
    logBuffer_ = std::make_unique<LogLineBuffer>([region = region_.get()](const std::string& line) {
        region->WriteLogLine(line);
    });
    logStream_ = std::make_unique<std::ostream>(logBuffer_.get());
    if (mode_.keyboard) {
        terminalMode_ = std::make_unique<TerminalMode>(*mode_.keyboard);
        keyboard_ = std::make_unique<KeyboardReader>(*mode_.keyboard);
    }
}

PlayerView::~PlayerView() = default;

PlayerView::Mode PlayerView::ModeFor(const std::ostream& out, bool view) {
    Mode mode;
    mode.terminal = view && &out == &std::cout && ::isatty(STDOUT_FILENO);
    if (mode.terminal) mode.sizeFrom = STDOUT_FILENO;
    if (mode.terminal && ::isatty(STDIN_FILENO)) mode.keyboard = STDIN_FILENO;
    return mode;
}

std::ostream& PlayerView::LogOut() { return logStream_ ? *logStream_ : out_; }

void PlayerView::Frame() {
    if (finished_) return;
    script_.Step(actions_);
    if (keyboard_)
        for (const auto& line : keyboard_->ReadLines())
            if (!Blank(line)) answer_ = TypedCommand::Run(line, drawn_, actions_);
    Show(false);
}

void PlayerView::Finish() {
    if (finished_) return;
    finished_ = true;
    // Notices posted to the phone's user-interface thread are shown before the end.
    engine::SimulatedDevice::Instance().UiThread().WaitIdle();
    Show(true);
    for (const auto& step : script_.Remaining()) engine::Log::Error("player: " + script_.NotPerformed(step));
    if (region_) region_->Close();
    terminalMode_.reset();
}

std::string PlayerView::PendingStep() const {
    const auto remaining = script_.Remaining();
    return remaining.empty() ? "" : remaining.front().Describe();
}

void PlayerView::Show(bool last) {
    auto& player = engine::Player::Instance();
    const double now = player.RealTime();
    const auto fresh = notices_.Update(engine::AndroidNoticeClass::Shown(), now);
    // On the terminal a redraw waits a tenth of a second after the last one, so the
    // scene is not read before. The slack keeps six frames at 60 a second from counting
    // as less than a tenth.
    if (region_ && !last && lastDraw_ >= 0 && now - lastDraw_ < RedrawSeconds - 1e-9) return;
    Screen screen{player.Scenes().ActiveSceneName(), ScreenReader::Read(player.Roots()), {}};
    script_.Saw(screen.items);
    screen.notices = notices_.Current(now);
    if (!region_) {
        changeLog_.Update(screen, fresh);
        return;
    }
    auto lines = RegionLines(screen, last);
    if (lines == drawnLines_) {
        drawn_ = std::move(screen);  // the same on the terminal; its objects may be new
        return;
    }
    region_->Draw(lines);
    drawnLines_ = std::move(lines);
    drawn_ = std::move(screen);
    lastDraw_ = now;
}

std::vector<std::string> PlayerView::RegionLines(const Screen& screen, bool last) const {
    const auto [columns, rows] = TerminalSize();
    auto lines = ScreenLayout::Lines(screen, columns);
    // The help and the line being typed, while the user can type.
    const bool typing = keyboard_ && !last;
    const int footer = typing ? 2 : 0;
    // The region must fit the terminal, or moving back up to redraw it would fail.
    const auto room = static_cast<size_t>(std::max(rows - 1 - footer, 2));
    if (lines.size() > room) {
        const size_t cut = lines.size() - room + 1;
        lines.resize(room - 1);
        lines.push_back("  ... " + std::to_string(cut) + " more lines");
    }
    if (typing) {
        lines.push_back("  " + (answer_.empty() ? std::string(Hint) : answer_));
        lines.push_back("> " + keyboard_->Partial());
    }
    for (auto& line : lines) line = TextWidth::Fit(line, columns);
    return lines;
}

std::pair<int, int> PlayerView::TerminalSize() const {
    winsize size{};
    if (mode_.sizeFrom && ::ioctl(*mode_.sizeFrom, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0)
        return {size.ws_col, size.ws_row};
    return {mode_.columns, mode_.rows};
}

}  // namespace gameplayer
