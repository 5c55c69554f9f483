#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Conversions between the UTF-8 texts of the code and the UTF-16 code units by which
// names are compared and hashed. A malformed sequence becomes one U+FFFD per maximal
// bad subpart (its longest start that could have been well formed, or one stray
// byte), as the usual decoders do, so every side that reads a name gets the same units.
class Utf16 {
public:
    Utf16() = delete;

    static std::u16string FromUtf8(std::string_view utf8);
    // Nothing when the text is not well-formed UTF-8.
    static std::optional<std::u16string> FromWellFormedUtf8(std::string_view utf8);
    // A lone surrogate becomes U+FFFD.
    static std::string ToUtf8(std::u16string_view units);
    // The text with each malformed sequence replaced by U+FFFD.
    static std::string RepairUtf8(std::string_view bytes);
};

}  // namespace engine
