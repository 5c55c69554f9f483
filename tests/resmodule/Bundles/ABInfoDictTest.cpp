#include <gtest/gtest.h>

#include "ResManager/Bundles/ABInfoJson.h"

using namespace ResModule;

namespace {

ABInfo Info(const char* md5, int32_t size, std::vector<std::string> assets = {}) {
    ABInfo i;
    i.md5 = md5;
    i.size = size;
    i.assets = std::move(assets);
    return i;
}

TEST(ABInfoDictTest, KeepsPlacesReplacedInPlaceFreedPlacesReusedLastFirst) {
    ABInfoDict d;
    for (const char* n : {"a", "b", "c", "d"}) d.Set(n, Info("x", 1));
    d.Set("b", Info("y", 2));  // keeps its place
    d.Remove("b");
    d.Remove("d");
    d.Set("e", Info("z", 3));  // takes the place freed last (d's)
    d.Set("f", Info("z", 3));  // then b's
    d.Set("g", Info("z", 3));  // then the end
    EXPECT_EQ(d.Names(), (std::vector<std::string>{"a", "f", "c", "e", "g"}));
}

TEST(ABInfoDictTest, IgnoreCaseCopyFindsOtherSpellingsAndKeepsTheFirst) {
    ABInfoDict exact;
    exact.Set("UI/Main", Info("m", 1));
    EXPECT_FALSE(exact.Contains("ui/main"));
    auto copy = exact.CopyAs<StringCompareIgnoreCase, StringCompareIgnoreCase>();
    ASSERT_TRUE(copy.Find("ui/MAIN"));
    copy.Set("ui/main", Info("n", 2));
    EXPECT_EQ(copy.Names(), std::vector<std::string>{"UI/Main"});
    EXPECT_EQ(copy.Find("UI/Main")->md5, "n");
}

TEST(ABInfoDictTest, JsonKeepsFileOrderAndTheCompactForm) {
    const std::string text =
        R"({"zeta":{"md5":"1","size":3,"assets":["Assets/B.txt"]},"alpha":{"md5":"2","size":0,"assets":[]}})";
    auto d = ABInfoJson::Read(text);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Names(), (std::vector<std::string>{"zeta", "alpha"}));
    EXPECT_EQ(ABInfoJson::Write(*d), text);
    EXPECT_FALSE(ABInfoJson::Read(""));
    EXPECT_THROW(ABInfoJson::Read("[1]"), engine::json::ParseError);
}

TEST(ABInfoDictTest, EqualsComparesSizeAssetCountAndDigestOnly) {
    EXPECT_TRUE(Info("d", 5, {"a"}).Equals(Info("d", 5, {"other"})));
    EXPECT_FALSE(Info("d", 5).Equals(Info("D", 5)));
    EXPECT_FALSE(Info("d", 5).Equals(Info("d", 6)));
    EXPECT_FALSE(Info("d", 5, {"a"}).Equals(Info("d", 5)));
}

}  // namespace
