/*
 * Checks lower-casing and number separators for cultures made by name, then that the current
 * culture follows the device profile. That last part changes the shared Device, so it resets it
 * before and after.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Device.h"
#include "engine/text/Culture.h"

using engine::Culture;

namespace {

TEST(Culture, LowerCaseUnderTheCulturesRules) {
    // Texts go in and come out as UTF-8, and the length may change: under en-US the one letter
    // U+0130 becomes two code points.
    struct Case {
        const char* culture;
        const char* text;
        const char* lower;
    };
    const Case cases[] = {
        {"en-US", "EntryScene", "entryscene"},
        {"en-US", "TITLE/Ä", "title/ä"},
        {"tr-TR", "TITLE", "t\u0131tle"},      // dotless i
        {"tr-TR", "\u0130z", "iz"},            // dotted capital I
        {"en-US", "\u0130z", "i\u0307z"},      // elsewhere i and a combining dot
        {"", "HotUpdateAssembly", "hotupdateassembly"},
        {"de_DE", "STRASSE", "strasse"},      // an ICU locale id serves too
    };
    for (const auto& c : cases) EXPECT_EQ(Culture(c.culture).ToLower(c.text), c.lower) << c.culture << " " << c.text;
}

TEST(Culture, NumberSeparatorsAndTheDevicesCulture) {
    EXPECT_EQ(Culture("en-US").Separators().decimal, ".");
    EXPECT_EQ(Culture("en-US").Separators().group, ",");
    EXPECT_EQ(Culture("de-DE").Separators().decimal, ",");
    EXPECT_EQ(Culture("de-DE").Separators().group, ".");
    // French groups digits with U+202F, a narrow no-break space, not with a plain blank.
    EXPECT_EQ(Culture("fr-FR").Separators().group, "\u202F");
    // An unknown name does not fail; its decimal separator is a point.
    EXPECT_EQ(Culture("not a culture").Separators().decimal, ".");

    engine::Device::Reset();
    EXPECT_EQ(Culture::Current().Name(), "en-US");
    engine::Device::LoadProfile({{"culture", "de-DE"}});
    EXPECT_EQ(Culture::Current().Name(), "de-DE");
    engine::Device::Reset();
}

}  // namespace
