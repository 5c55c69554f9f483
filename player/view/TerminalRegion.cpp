/*
 * Keeps a block of lines at the bottom of a terminal by erasing it and printing it again around
 * each write. The public methods take the lock; Erase and Print rely on it being held, as the
 * mutex cannot be locked twice.
 */
#include "player/view/TerminalRegion.h"

namespace gameplayer {

void TerminalRegion::Draw(std::vector<std::string> lines) {
    std::lock_guard lock(mutex_);
    if (closed_) return;
    // Must come before the lines are replaced, since it counts the old ones to find the top.
    Erase();
    lines_ = std::move(lines);
    Print();
    out_.flush();
}

void TerminalRegion::WriteLogLine(const std::string& line) {
    std::lock_guard lock(mutex_);
    // After Close, neither Erase nor Print writes anything, so the line is simply appended.
    Erase();
    out_ << line << '\n';
    Print();
    out_.flush();
}

void TerminalRegion::Close() {
    std::lock_guard lock(mutex_);
    if (printed_) out_ << '\n';
    printed_ = false;
    closed_ = true;
    out_.flush();
}

void TerminalRegion::Erase() {
    if (!printed_) return;
    // To the start of the region's first line, then clear to the end of the screen.
    out_ << '\r';
    // With three lines the cursor moves up two. A single line needs no move, and a count of 0
    // would still go up one.
    if (lines_.size() > 1) out_ << "\x1b[" << lines_.size() - 1 << 'A';
    out_ << "\x1b[J";
    printed_ = false;
}

void TerminalRegion::Print() {
    if (closed_ || lines_.empty()) return;
    for (size_t i = 0; i < lines_.size(); ++i) out_ << (i ? "\n" : "") << lines_[i];
    printed_ = true;
}

}  // namespace gameplayer
