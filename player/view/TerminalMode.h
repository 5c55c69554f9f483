#pragma once
#include <termios.h>

namespace gameplayer {

// While it lives, the terminal on a descriptor hands over each key at once and does
// not echo it (the view shows what is typed); interrupt keys keep working. The
// terminal's settings come back when it ends.
class TerminalMode {
public:
    explicit TerminalMode(int fd);
    ~TerminalMode();
    TerminalMode(const TerminalMode&) = delete;
    TerminalMode& operator=(const TerminalMode&) = delete;

private:
    int fd_;
    bool changed_ = false;
    termios saved_{};
};

}  // namespace gameplayer
