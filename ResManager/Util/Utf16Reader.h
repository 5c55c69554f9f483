#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace ResModule {

// Walks the UTF-16 code units of a UTF-8 text without making a copy. Names and
// passwords are compared and hashed by these units, so a name must give the same
// units here as on any other side that packs or reads it. A malformed sequence
// gives one U+FFFD per maximal bad subpart, as the usual decoders do.
class Utf16Reader {
public:
    explicit Utf16Reader(std::string_view utf8) : text_(utf8) {}

    // The next unit; false when the text has ended.
    bool Next(char16_t& unit);

    static std::u16string ToUtf16(std::string_view utf8);

private:
    char32_t DecodeCodePoint();

    std::string_view text_;
    size_t at_ = 0;
    char16_t pendingLow_ = 0;  // second half of a surrogate pair still to give
};

}  // namespace ResModule
