#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/text/IgnoreCase.h"

namespace ResModule {

// The one ignore-case comparison of the resource system, engine::IgnoreCase: two
// texts are equal when they have the same number of UTF-16 units and every pair of
// units is equal after simple upper-casing. No culture rules, no normalisation:
// "AB/Ui" equals "ab/UI".
//
// One object serves as both the hash and the equality of an unordered map:
//   std::unordered_map<std::string, V, StringCompareIgnoreCase, StringCompareIgnoreCase>
// For ordered maps and sorting use StringLessIgnoreCase.
class StringCompareIgnoreCase {
public:
    using is_transparent = void;

    bool Equals(std::string_view x, std::string_view y) const { return AreEqual(x, y); }
    // Texts equal under Equals hash equally; the values live only in memory.
    size_t GetHashCode(std::string_view obj) const { return Hash(obj); }

    bool operator()(std::string_view x, std::string_view y) const { return AreEqual(x, y); }
    size_t operator()(std::string_view obj) const { return Hash(obj); }

    static bool AreEqual(std::string_view x, std::string_view y) { return engine::IgnoreCase::Equal(x, y); }
    // Negative, zero or positive, comparing upper-cased units as unsigned numbers;
    // a text that is a prefix of the other comes first.
    static int Compare(std::string_view x, std::string_view y) { return engine::IgnoreCase::Compare(x, y); }
    static bool StartsWith(std::string_view text, std::string_view prefix) {
        return engine::IgnoreCase::StartsWith(text, prefix);
    }
    static size_t Hash(std::string_view text) { return engine::IgnoreCase::Hash(text); }
};

}  // namespace ResModule
