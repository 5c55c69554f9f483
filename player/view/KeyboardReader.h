#pragma once
#include <string>
#include <vector>

namespace gameplayer {

// Reads what the user types on a descriptor without waiting: whole lines, and the
// line being typed. Backspace takes back one character, Ctrl-U the whole line;
// escape sequences (arrow keys) and other control keys are dropped.
class KeyboardReader {
public:
    explicit KeyboardReader(int fd) : fd_(fd) {}

    // The lines finished since the last call.
    std::vector<std::string> ReadLines();
    const std::string& Partial() const { return partial_; }

private:
    void Take(char c, std::vector<std::string>& lines);

    int fd_;
    bool ended_ = false;
    bool inEscape_ = false;
    std::string partial_;
};

}  // namespace gameplayer
