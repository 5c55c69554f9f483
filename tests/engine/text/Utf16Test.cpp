/*
 * Converts between UTF-8 and UTF-16 with good and broken input. The lenient functions put U+FFFD
 * where a part is bad, while the strict one gives no result at all.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/Utf16.h"

using engine::Utf16;

namespace {

// E4 B8 is a valid beginning, so cut short it gives one replacement. After ED no A0 may follow, so
// each of those three bytes is replaced alone.
TEST(Utf16, MalformedSequencesBecomeOneReplacementPerBadPart) {
    const std::pair<std::string, std::u16string> cases[] = {
        {"a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", u"a\u00E9\u4E2D\U0001F600"},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"\xC0\xAFx", u"\uFFFD\uFFFDx"},                 // overlong form
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},          // a surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
        {"\xE4\xB8x", u"\uFFFDx"},                        // cut short, the next byte kept
        {"\xF0\x9F\x98", u"\uFFFD"},
        {"\x80\xBF", u"\uFFFD\uFFFD"},
    };
    for (const auto& [utf8, units] : cases) {
        EXPECT_EQ(Utf16::FromUtf8(utf8), units) << utf8;
        // Repairing must equal a trip through UTF-16 and back.
        EXPECT_EQ(Utf16::RepairUtf8(utf8), Utf16::ToUtf8(units)) << utf8;
    }
    EXPECT_EQ(Utf16::RepairUtf8("\xE7\x8E\xA9\xE7\x8E"), "玩\uFFFD");
}

TEST(Utf16, StrictReadingAndLoneSurrogates) {
    EXPECT_EQ(Utf16::FromWellFormedUtf8("玩x"), u"玩x");
    // Empty text is well formed and gives an empty string, not nullopt.
    EXPECT_EQ(Utf16::FromWellFormedUtf8(""), u"");
    EXPECT_EQ(Utf16::FromWellFormedUtf8("a\xFF"), std::nullopt);
    EXPECT_EQ(Utf16::FromWellFormedUtf8("\xED\xA0\x80"), std::nullopt);
    EXPECT_EQ(Utf16::ToUtf8(u"\U0001F600"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf16::ToUtf8(std::u16string{u'a', char16_t{0xD800}, u'b'}), "a\uFFFDb");
}

}  // namespace
