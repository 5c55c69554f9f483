#pragma once
#include <cstddef>
#include <string_view>

namespace engine {

// Ordinal comparison ignoring letter case: two texts are equal when they have the
// same number of UTF-16 units and every pair of units is equal after the simple
// (one unit to one unit) upper-case mapping of each. No culture rules and no
// normalisation: "AB/Ui" equals "ab/UI". Dotless i and long s keep their own form,
// so a non-ASCII unit never equals an ASCII one and a plain-letter name can only
// equal another plain-letter name.
class IgnoreCase {
public:
    IgnoreCase() = delete;

    static char16_t Upper(char16_t unit);

    static bool Equal(std::string_view x, std::string_view y);
    // Negative, zero or positive, comparing upper-cased units as unsigned numbers;
    // a text that is a prefix of the other comes first.
    static int Compare(std::string_view x, std::string_view y);
    static bool StartsWith(std::string_view text, std::string_view prefix);
    // Texts that are Equal hash equally; the values live only in memory.
    static size_t Hash(std::string_view text);
};

}  // namespace engine
