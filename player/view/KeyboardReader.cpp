#include "player/view/KeyboardReader.h"

#include <poll.h>
#include <unistd.h>

namespace gameplayer {

std::vector<std::string> KeyboardReader::ReadLines() {
    std::vector<std::string> lines;
    char buffer[256];
    while (!ended_) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 0) <= 0 || !(p.revents & (POLLIN | POLLHUP))) break;
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n <= 0) {
            ended_ = true;  // the end of the input, or a descriptor that cannot be read
            break;
        }
        for (ssize_t i = 0; i < n; ++i) Take(buffer[i], lines);
    }
    return lines;
}

void KeyboardReader::Take(char c, std::vector<std::string>& lines) {
    const auto byte = static_cast<unsigned char>(c);
    if (inEscape_) {
        // An escape sequence ends with a letter or a tilde.
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || byte == '~') inEscape_ = false;
        return;
    }
    if (byte == 0x1B) {
        inEscape_ = true;
    } else if (byte == '\n' || byte == '\r') {
        lines.push_back(partial_);
        partial_.clear();
    } else if (byte == 0x7F || byte == 0x08) {
        // Back over continuation bytes to the start of the last character.
        while (!partial_.empty() && (static_cast<unsigned char>(partial_.back()) & 0xC0) == 0x80) partial_.pop_back();
        if (!partial_.empty()) partial_.pop_back();
    } else if (byte == 0x15) {
        partial_.clear();
    } else if (byte >= 0x20) {
        partial_ += c;
    }
}

}  // namespace gameplayer
