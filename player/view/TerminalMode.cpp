/*
 * Changes the terminal's settings on construction and puts the saved ones back on destruction, if
 * the change took effect.
 */
#include "player/view/TerminalMode.h"

namespace gameplayer {

TerminalMode::TerminalMode(int fd) : fd_(fd) {
    if (::tcgetattr(fd_, &saved_) != 0) return;
    termios raw = saved_;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    // With both values 0, a read returns at once even when no key is waiting.
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    changed_ = ::tcsetattr(fd_, TCSANOW, &raw) == 0;
}

TerminalMode::~TerminalMode() {
    if (changed_) ::tcsetattr(fd_, TCSANOW, &saved_);
}

}  // namespace gameplayer
