#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/text/IgnoreCase.h"

using engine::IgnoreCase;

namespace {

struct EqualityCase {
    const char* x;
    const char* y;
    bool equal;
};

TEST(IgnoreCase, EqualityByUpperCasedUnits) {
    const EqualityCase cases[] = {
        {"AB/Ui", "ab/UI", true},
        {"", "", true},
        {"ab", "abc", false},
        {"Ä/é/ω", "ä/É/Ω", true},            // Latin-1 and Greek letters
        {"ǅ", "ǆ", true},                      // titlecase and lower both upper-case to Ǆ
        {"straße", "STRASSE", false},           // no full case mapping: ß stays one unit
        {"ı", "I", false},                      // dotless i does not become ASCII
        {"ſ", "S", false},                      // neither does long s
        {"İ", "i", false},                      // no culture rules
        {"e\xCC\x81", "\xC3\xA9", false},       // no normalisation
        {"\xF0\x9F\x98\x80x", "\xF0\x9F\x98\x80X", true},  // surrogates compare as they are
        {"a\xFF", "A\xFE", true},               // each bad byte is one U+FFFD
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.x) + " / " + c.y);
        EXPECT_EQ(IgnoreCase::Equal(c.x, c.y), c.equal);
        EXPECT_EQ(IgnoreCase::Equal(c.y, c.x), c.equal);
        if (c.equal) {
            EXPECT_EQ(IgnoreCase::Hash(c.x), IgnoreCase::Hash(c.y));
        }
    }
}

TEST(IgnoreCase, OrderAndPrefix) {
    // '_' (0x5F) sorts after the upper-cased letters, as in ordinal ignore-case order.
    std::vector<std::string> names{"b", "_x", "A", "ab", "Aa", "é", "Z"};
    std::sort(names.begin(), names.end(), [](const auto& x, const auto& y) { return IgnoreCase::Compare(x, y) < 0; });
    EXPECT_EQ(names, (std::vector<std::string>{"A", "Aa", "ab", "b", "Z", "_x", "é"}));

    EXPECT_TRUE(IgnoreCase::StartsWith("hotupdateassembly_ui", "HotUpdateAssembly"));
    EXPECT_TRUE(IgnoreCase::StartsWith("HotUpdateAssembly", "HOTUPDATEASSEMBLY"));
    EXPECT_FALSE(IgnoreCase::StartsWith("HotUpdate", "HotUpdateAssembly"));
    EXPECT_TRUE(IgnoreCase::StartsWith("Écran", "é"));
    EXPECT_TRUE(IgnoreCase::StartsWith("x", ""));
}

TEST(IgnoreCase, SimpleUpperCaseOfOneUnit) {
    const std::pair<char16_t, char16_t> cases[] = {
        {u'a', u'A'},
        {u'{', u'{'},
        {u'\u00FF', u'\u0178'},  // ÿ -> Ÿ
        {u'\u0101', u'\u0100'},  // alternating block
        {u'\u0100', u'\u0100'},
        {u'\u00B5', u'\u039C'},  // micro sign -> Greek capital mu
        {u'\u1F80', u'\u1F88'},  // simple, not the full form
        {u'\uFF41', u'\uFF21'},  // fullwidth a
        {u'\u00DF', u'\u00DF'},
        {u'\u0131', u'\u0131'},  // dotless i and long s keep their own form
        {u'\u017F', u'\u017F'},
        {char16_t{0xD83D}, char16_t{0xD83D}},
        {u'\u4E2D', u'\u4E2D'},
    };
    for (const auto& [unit, upper] : cases) EXPECT_EQ(IgnoreCase::Upper(unit), upper) << int(unit);
}

}  // namespace
