/*
 * Checks the bundle list ABInfoDict and its JSON form. The first tests pin down the order of
 * names, which depends on reused places, and the copying or moving of a list into one that ignores
 * case. The next ones read text with ABInfoJson::Read and compare what Write gives back, or the
 * message of the ParseError. The last covers the equality of single records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ResManager/Bundles/ABInfoJson.h"
#include "engine/json/ParseError.h"

using namespace ResModule;

namespace {

ABInfo Info(const char* md5, int32_t size, std::vector<std::string> assets = {}) {
    ABInfo i;
    i.md5 = md5;
    i.size = size;
    i.SetAssets(assets);
    return i;
}

TEST(ABInfoDictTest, KeepsPlacesReplacedInPlaceFreedPlacesReusedLastFirst) {
    ABInfoDict d;
    for (const char* n : {"a", "b", "c", "d"}) d.Set(n, Info("x", 1));
    // The places are a, b, c, d. Removing b and then d frees the second and the fourth; e takes
    // the fourth, f the second, and g goes to the end, which gives a, f, c, e, g.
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
    // The key matches UI/Main, so the record is replaced while the first spelling stays as the
    // name.
    copy.Set("ui/main", Info("n", 2));
    EXPECT_EQ(copy.Names(), std::vector<std::string>{"UI/Main"});
    EXPECT_EQ(copy.Find("UI/Main")->md5, "n");
}

TEST(ABInfoDictTest, TakingAListOverGivesWhatACopyGives) {
    ABInfoDict exact;
    // UI/Main and ui/MAIN are two entries here but one in a list that ignores case. There the
    // first gives the name and place, and the second gives the record. Removing gone leaves a free
    // place in the middle, which must not show in the results.
    for (const char* n : {"a", "UI/Main", "gone", "b", "ui/MAIN", "c"}) exact.Set(n, Info(n, 1, {std::string(n) + ".txt"}));
    exact.Remove("gone");
    // Has to come before the move, which leaves exact empty.
    const auto copy = exact.CopyAs<StringCompareIgnoreCase, StringCompareIgnoreCase>();
    auto taken = std::move(exact).MoveAs<StringCompareIgnoreCase, StringCompareIgnoreCase>();
    EXPECT_TRUE(exact.Empty());
    const std::vector<std::string> names{"a", "UI/Main", "b", "c"};
    EXPECT_EQ(copy.Names(), names);
    EXPECT_EQ(taken.Names(), names);
    for (const auto& n : names) {
        ASSERT_TRUE(taken.Find(n)) << n;
        EXPECT_EQ(*taken.Find(n)->md5, *copy.Find(n)->md5) << n;
        EXPECT_EQ(taken.Find(n)->assets, copy.Find(n)->assets) << n;
    }
    EXPECT_EQ(*taken.Find("ui/main")->md5, "ui/MAIN");
    taken.Set("d", Info("d", 2));  // the taken memory serves new entries too
    EXPECT_EQ(taken.Names().back(), "d");
}

TEST(ABInfoDictTest, JsonKeepsFileOrderAndTheCompactForm) {
    // The names are not in alphabetical order, so a list that sorted them would fail.
    const std::string text =
        R"({"zeta":{"md5":"1","size":3,"assets":["Assets/B.txt"]},"alpha":{"md5":"2","size":0,"assets":[]}})";
    auto d = ABInfoJson::Read(text);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Names(), (std::vector<std::string>{"zeta", "alpha"}));
    EXPECT_EQ(ABInfoJson::Write(*d), text);
}

TEST(ABInfoDictTest, JsonReadsEntriesByTheRecordRulesAndWritesMissingMembersAsNull) {
    // Each text is read and written again. A missing md5 or assets comes out as null, a missing
    // size as 0. A number read into md5 keeps its spelling, so 1.50 stays 1.50, while a size of
    // 1.0 becomes 1.
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        // Members by exact name, else ignoring case; others skipped; numbers as text.
        {R"({"a":{"MD5":"x","Size":"7","assets":["p",5],"other":{"n":[1,{}]}}})",
         R"({"a":{"md5":"x","size":7,"assets":["p","5"]}})"},
        {R"({"a":{"size":3}})", R"({"a":{"md5":null,"size":3,"assets":null}})"},
        {R"({"a":{"md5":1.50,"size":1.0,"assets":null}})", R"({"a":{"md5":"1.50","size":1,"assets":null}})"},
        // A repeated bundle takes the first one's place with its own members only.
        {R"({"a":{"md5":"1"},"b":{"md5":"2","assets":[]},"a":{"size":4}})",
         R"({"a":{"md5":null,"size":4,"assets":null},"b":{"md5":"2","size":0,"assets":[]}})"},
        // The last member of a field decides, even after one the field cannot hold.
        {R"({"a":{"size":"x","SIZE":2,"md5":"old","md5":"new"}})", R"({"a":{"md5":"new","size":2,"assets":null}})"},
        {R"({"a\u0041":{"md5":"q\"r","assets":["\u4e2d","b\\c"]}})",
         R"({"aA":{"md5":"q\"r","size":0,"assets":["中","b\\c"]}})"},
        {"\xEF\xBB\xBF {\n} ", "{}"},
    };
    for (const auto& c : cases) {
        std::shared_ptr<ABInfoDict> d;
        ASSERT_NO_THROW(d = ABInfoJson::Read(c.text)) << c.text;
        ASSERT_TRUE(d) << c.text;
        EXPECT_EQ(ABInfoJson::Write(*d), c.written) << c.text;
    }
    // Empty, blank and null texts give a null pointer and no exception, so a caller has to test
    // the result before using it.
    for (const char* text : {"", " \n", "null"}) EXPECT_FALSE(ABInfoJson::Read(text)) << text;
}

TEST(ABInfoDictTest, JsonThatIsNoBundleListRaisesParseError) {
    // The message has to name the place of the fault, with list positions counted from 0: the null
    // in ["x",null] is a.assets[1]. The size 3000000000 is a whole number but exceeds the int32_t
    // limit of 2147483647. SIZE followed by a bad size fails, whereas the opposite order is
    // accepted in the test above, because the last member decides.
    const struct {
        const char* text;
        const char* messagePart;
    } cases[] = {
        {"[1]", "expected an object"},
        {R"({"a":[]})", "\"a\""},
        {R"({"a":{"size":null}})", "\"a.size\""},
        {R"({"a":{"size":1.5}})", "\"a.size\""},
        {R"({"a":{"size":3000000000}})", "out of range"},
        {R"({"a":{"md5":{}}})", "\"a.md5\""},
        {R"({"a":{"assets":{}}})", "\"a.assets\""},
        {R"({"a":{"assets":["x",null]}})", "\"a.assets[1]\""},
        {R"({"a":{"SIZE":2,"size":"x"}})", "\"a.size\""},
        {R"({"a":{"other":[1,}}})", "malformed JSON"},
        {R"({"a":{"size":01}})", "malformed JSON"},
        {R"({"a":{}} {})", "malformed JSON"},
        {R"({"a":{"md5":"x)", "malformed JSON"},
    };
    for (const auto& c : cases) {
        try {
            ABInfoJson::Read(c.text);
            // Reached only if Read returns normally. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const engine::json::ParseError& error) {
            EXPECT_NE(std::string(error.what()).find(c.messagePart), std::string::npos)
                << c.text << " gave: " << error.what();
        }
    }
}

// Asset names may differ as long as their number agrees, and digests that differ only in case
// count as different.
TEST(ABInfoDictTest, EqualsComparesSizeAssetCountAndDigestOnly) {
    EXPECT_TRUE(Info("d", 5, {"a"}).Equals(Info("d", 5, {"other"})));
    EXPECT_FALSE(Info("d", 5).Equals(Info("D", 5)));
    EXPECT_FALSE(Info("d", 5).Equals(Info("d", 6)));
    EXPECT_FALSE(Info("d", 5, {"a"}).Equals(Info("d", 5)));
}

}  // namespace
