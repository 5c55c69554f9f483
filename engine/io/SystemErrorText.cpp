#include "engine/io/SystemErrorText.h"

#include <cstring>

namespace engine {

namespace {

// strerror_r comes in two forms: the GNU one gives the text (in the buffer or a
// constant), the POSIX one fills the buffer and gives 0.
[[maybe_unused]] const char* TextOf(const char* gnuResult, const char*) { return gnuResult; }
[[maybe_unused]] const char* TextOf(int posixResult, const char* buffer) { return posixResult == 0 ? buffer : nullptr; }

}  // namespace

std::string SystemErrorText(int code) {
    char buffer[256] = {};
    const char* text = TextOf(strerror_r(code, buffer, sizeof buffer), buffer);
    return text && *text ? std::string(text) : "Unknown error " + std::to_string(code);
}

}  // namespace engine
