#include <gtest/gtest.h>

#include <string>

#include "ResManager/Formats/StringHash.h"

using ResModule::StringHash;

namespace {

TEST(StringHash, KnownValuesOverUtf16Units) {
    struct Case {
        std::string text;
        int32_t hash;
    };
    const Case cases[] = {
        {"", 371857150},
        {"abc", 1099313834},
        {"a", 372029373},
        {"资源包/界面", 684870784},          // BMP units, not the UTF-8 bytes
        {"a\xF0\x9F\x98\x80" "b", -909217562},  // a surrogate pair counts as two units
        {std::string("ab\0cd", 5), 1093630535},  // U+0000 ends the text
        {"Android.abmf", 2111554665},
        {"HotUpdateAssembly0", -636670692},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringHash::Of(c.text), c.hash);
    }
    EXPECT_EQ(StringHash::Of(std::u16string_view(u"a\U0001F600b")), -909217562);
    EXPECT_EQ(StringHash::Of("ab"), StringHash::Of(std::string("ab\0cd", 5)));
}

TEST(StringHash, DerivedByteIsTheLowEightBitsOfTheXor) {
    const int32_t password = StringHash::Of("secret");
    EXPECT_EQ(password, -600681010);
    const auto expected = static_cast<uint8_t>(
        (static_cast<uint32_t>(StringHash::Of("Game.dll")) ^ static_cast<uint32_t>(password)) & 0xFF);
    EXPECT_EQ(StringHash::DerivedByte("Game.dll", password), expected);
    EXPECT_EQ(expected, 52);
    // Letter case matters.
    EXPECT_NE(StringHash::Of("ui/main"), StringHash::Of("UI/Main"));
}

}  // namespace
