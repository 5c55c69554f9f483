#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "ResManager/Util/InvariantUpperCase.h"
#include "ResManager/Util/StringCompareIgnoreCase.h"
#include "ResManager/Util/StringLessIgnoreCase.h"
#include "ResManager/Util/Utf16Reader.h"

using ResModule::InvariantUpperCase;
using ResModule::StringCompareIgnoreCase;
using ResModule::StringLessIgnoreCase;
using ResModule::Utf16Reader;

namespace {

struct EqualityCase {
    const char* x;
    const char* y;
    bool equal;
};

TEST(StringCompareIgnoreCase, EqualityByUpperCasedUnits) {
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
    const StringCompareIgnoreCase comparer;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.x) + " / " + c.y);
        EXPECT_EQ(comparer.Equals(c.x, c.y), c.equal);
        EXPECT_EQ(comparer.Equals(c.y, c.x), c.equal);
        if (c.equal) {
            EXPECT_EQ(comparer.GetHashCode(c.x), comparer.GetHashCode(c.y));
        }
    }
}

TEST(StringCompareIgnoreCase, OrderAndPrefix) {
    // '_' (0x5F) sorts after the upper-cased letters, as in ordinal ignore-case order.
    std::vector<std::string> names{"b", "_x", "A", "ab", "Aa", "é", "Z"};
    std::sort(names.begin(), names.end(), StringLessIgnoreCase{});
    EXPECT_EQ(names, (std::vector<std::string>{"A", "Aa", "ab", "b", "Z", "_x", "é"}));

    EXPECT_TRUE(StringCompareIgnoreCase::StartsWith("hotupdateassembly_ui", "HotUpdateAssembly"));
    EXPECT_TRUE(StringCompareIgnoreCase::StartsWith("HotUpdateAssembly", "HOTUPDATEASSEMBLY"));
    EXPECT_FALSE(StringCompareIgnoreCase::StartsWith("HotUpdate", "HotUpdateAssembly"));
    EXPECT_TRUE(StringCompareIgnoreCase::StartsWith("Écran", "é"));
    EXPECT_TRUE(StringCompareIgnoreCase::StartsWith("x", ""));
}

TEST(StringCompareIgnoreCase, ServesAsMapComparer) {
    std::unordered_map<std::string, int, StringCompareIgnoreCase, StringCompareIgnoreCase> hashed;
    hashed["UI/Main"] = 1;
    hashed["ui/main"] = 2;  // the same entry; the first spelling is kept
    ASSERT_EQ(hashed.size(), 1u);
    EXPECT_EQ(hashed.begin()->first, "UI/Main");
    EXPECT_EQ(hashed.begin()->second, 2);

    std::map<std::string, int, StringLessIgnoreCase> ordered{{"Beta", 1}, {"alpha", 2}};
    EXPECT_EQ(ordered.count("BETA"), 1u);
    EXPECT_EQ(ordered.begin()->first, "alpha");
}

TEST(InvariantUpperCase, SimpleMappingsOnly) {
    EXPECT_EQ(InvariantUpperCase::Of(u'a'), u'A');
    EXPECT_EQ(InvariantUpperCase::Of(u'{'), u'{');
    EXPECT_EQ(InvariantUpperCase::Of(u'\u00FF'), u'\u0178');  // ÿ -> Ÿ
    EXPECT_EQ(InvariantUpperCase::Of(u'\u0101'), u'\u0100');  // alternating block
    EXPECT_EQ(InvariantUpperCase::Of(u'\u0100'), u'\u0100');
    EXPECT_EQ(InvariantUpperCase::Of(u'\u1F80'), u'\u1F88');  // simple, not the full form
    EXPECT_EQ(InvariantUpperCase::Of(u'\uFF41'), u'\uFF21');  // fullwidth a
    EXPECT_EQ(InvariantUpperCase::Of(u'\u00DF'), u'\u00DF');
    EXPECT_EQ(InvariantUpperCase::Of(char16_t{0xD83D}), char16_t{0xD83D});
    EXPECT_EQ(InvariantUpperCase::Of(u'\u4E2D'), u'\u4E2D');
}

TEST(Utf16Reader, UnitsOfUtf8) {
    EXPECT_EQ(Utf16Reader::ToUtf16("a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80"), u"a\u00E9\u4E2D\U0001F600");
    // Overlong, surrogate and truncated sequences give U+FFFD and do not swallow
    // the byte that follows.
    EXPECT_EQ(Utf16Reader::ToUtf16("\xC0\xAFx"), u"\uFFFD\uFFFDx");
    EXPECT_EQ(Utf16Reader::ToUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(Utf16Reader::ToUtf16("\xE4\xB8x"), u"\uFFFDx");
    EXPECT_EQ(Utf16Reader::ToUtf16("\xF0\x9F\x98"), u"\uFFFD");
}

}  // namespace
