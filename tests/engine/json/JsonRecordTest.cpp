/*
 * Drives the JSON writer and reader through small records whose fields are listed by macros.
 * Written text is compared exactly, indented and compact; a read record is mostly checked by
 * turning it back into a JSON value and comparing the members a case names. The read functions
 * have two ways to give no record: a null pointer for blank or null text, and a thrown ParseError
 * for text they cannot accept.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

using engine::json::ParseError;
using engine::json::Text;

namespace {

struct BaseRecord {
    // A Text without an initializer starts as null and is written as null, not as an empty string.
    Text extData;
    ENGINE_JSON_FIELDS(BaseRecord, extData)
};

// Adds no field, so its output holds the base's extData alone.
struct LoginRecord : BaseRecord {
    ENGINE_JSON_FIELDS_WITH_BASE(LoginRecord, BaseRecord)
};

// The base's fields are written first, then these in the order the macro lists them; the exact
// texts expected below depend on that order.
struct PayRecord : BaseRecord {
    Text productId;
    // Initialised, so it is written as "" where productId beside it is written as null.
    Text roleType = "";
    int32_t radio = 10;
    float money = 0;
    int32_t gameCoin = -1;
    bool subscription = false;
    int64_t power = 0;
    ENGINE_JSON_FIELDS_WITH_BASE(PayRecord, BaseRecord, productId, roleType, radio, money, gameCoin,
                                 subscription, power)
};

// Declares extData again, hiding the base's.
struct AdReportRecord : BaseRecord {
    int32_t zoneId = 0;
    // A separate member from the base's extData, but both share one JSON name, so just one of them
    // can be written or filled.
    Text extData;
    ENGINE_JSON_FIELDS_WITH_BASE(AdReportRecord, BaseRecord, zoneId, extData)
};

// Link is the second enumerator but has the value 3, so a written 3 shows that the value is used
// and not the position.
enum class ShareKind { None = 0, Link = 3 };

struct BundleEntry {
    std::string md5;
    int64_t size = 0;
    // An empty optional is written as null; the member is not left out.
    std::optional<std::vector<std::string>> assets;
    ENGINE_JSON_FIELDS(BundleEntry, md5, size, assets)
};

// Mixes the kinds of field the writer must handle: enum, numbers, containers, a nested record, a
// null pointer and free-form JSON.
struct MixedRecord {
    ShareKind kind = ShareKind::Link;
    double ratio = 6;
    std::vector<int> list{1, 2};
    std::map<std::string, int> counts{{"a", 1}};
    BundleEntry entry;
    std::shared_ptr<BundleEntry> none;
    nlohmann::ordered_json loose = nlohmann::ordered_json::parse(R"({"b":[true,null,2.5]})");
    Text title = "引号\"\n";
    // An empty list stays [] on one line even in the indented form.
    std::vector<int> empty;
    ENGINE_JSON_FIELDS(MixedRecord, kind, ratio, list, counts, entry, none, loose, title, empty)
};

// The initializers matter here: a field the text does not mention keeps its value, as the "{}"
// case below shows.
struct ReadProbe : BaseRecord {
    Text code;
    Text msg;
    int32_t type = 0;
    int64_t power = 0;
    std::string apiName = "";
    float money = 0;
    bool flag = false;
    ShareKind kind = ShareKind::None;
    std::vector<Text> tags;
    nlohmann::ordered_json loose;
    ENGINE_JSON_FIELDS_WITH_BASE(ReadProbe, BaseRecord, code, msg, type, power, apiName, money, flag,
                                 kind, tags, loose)
};

TEST(JsonWriteTest, IndentedRequestForm) {
    PayRecord pay;
    // A whole float keeps a fraction in the output: 6 is written 6.0, while the integer radio is
    // written 10.
    pay.money = 6;
    MixedRecord mixed;
    const struct {
        std::string written;
        std::string expected;
    } cases[] = {
        {engine::json::ToIndentedJson(LoginRecord{}), "{\n  \"extData\": null\n}"},
        {engine::json::ToIndentedJson(pay),
         "{\n  \"extData\": null,\n  \"productId\": null,\n  \"roleType\": \"\",\n  \"radio\": 10,\n"
         "  \"money\": 6.0,\n  \"gameCoin\": -1,\n  \"subscription\": false,\n  \"power\": 0\n}"},
        {engine::json::ToIndentedJson(mixed),
         "{\n  \"kind\": 3,\n  \"ratio\": 6.0,\n  \"list\": [\n    1,\n    2\n  ],\n"
         "  \"counts\": {\n    \"a\": 1\n  },\n"
         "  \"entry\": {\n    \"md5\": \"\",\n    \"size\": 0,\n    \"assets\": null\n  },\n"
         "  \"none\": null,\n  \"loose\": {\n    \"b\": [\n      true,\n      null,\n      2.5\n    ]\n  },\n"
         "  \"title\": \"引号\\\"\\n\",\n  \"empty\": []\n}"},
        {engine::json::ToCompactJson(mixed),
         R"({"kind":3,"ratio":6.0,"list":[1,2],"counts":{"a":1},"entry":{"md5":"","size":0,"assets":null},)"
         R"("none":null,"loose":{"b":[true,null,2.5]},"title":"引号\"\n","empty":[]})"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.written, c.expected);
}

// Each value goes through a full write and read. 16777216 is 2 to the power 24 and 3.4028235e38 is
// the largest finite float, so the ends of the range are covered as well as plain fractions.
TEST(JsonWriteTest, FloatsAsShortestTextThatReadsBack) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{6.0f, "6.0"}, {0.5f, "0.5"}, {0.1f, "0.1"}, {-2.25f, "-2.25"},
                 {1e20f, "1e+20"}, {16777216.0f, "16777216.0"}, {3.4028235e38f, "3.4028235e+38"}};
    for (const auto& c : cases) {
        PayRecord pay;
        pay.money = c.value;
        const std::string compact = engine::json::ToCompactJson(pay);
        // The comma after the text matters: without it, a search for 0.1 would also match
        // 0.10000000149011612. It is there because gameCoin follows money in the field list.
        EXPECT_NE(compact.find(std::string("\"money\":") + c.text + ","), std::string::npos) << compact;
        EXPECT_EQ(engine::json::ReadRecord<PayRecord>(compact)->money, c.value) << c.text;
        // A float made a double keeps its short form (0.1, not 0.10000000149011612).
        EXPECT_EQ(engine::json::ToJsonValue(c.value).dump(), c.text);
    }
}

TEST(JsonWriteTest, HidingFieldWrittenOnceWithItsOwnValue) {
    AdReportRecord report;
    // The cast is the way to reach the hidden member. The two get different values so that the
    // output shows which one was written.
    static_cast<BaseRecord&>(report).extData = "base";
    report.extData = "own";
    EXPECT_EQ(engine::json::ToCompactJson(report), R"({"zoneId":0,"extData":"own"})");
    EXPECT_EQ(engine::json::ToJsonValue(report).dump(), R"({"zoneId":0,"extData":"own"})");

    // Names match in any letter case, and both spellings fill the derived field while the base's
    // stays null.
    for (const char* text : {R"({"extData":"x"})", R"({"EXTDATA":"x"})"}) {
        const auto read = engine::json::ReadRecord<AdReportRecord>(text);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->extData, "x") << text;
        EXPECT_EQ(static_cast<const BaseRecord&>(*read).extData, std::nullopt) << text;
    }
}

// Names match without regard to case, and a later duplicate wins: "code":1.50 followed by
// "Code":"later" gives "later". Unknown members are skipped with all they hold, and a leading byte
// order mark and outer blanks are accepted.
TEST(JsonReadTest, MembersFillFieldsByTheReaderRules) {
    // A number read into a Text keeps its spelling, so 1.0e400 survives although no double can
    // hold it. Integer fields take digits in quotes and 1.0 as 1. The power 9007199254740993 is 2
    // to the power 53 plus 1, which a double would round, so it has to be read as an integer.
    const struct {
        const char* text;
        const char* expected;  // the members of the read record to compare
    } cases[] = {
        {R"({"CODE":-303,"Msg":"关闭"})", R"({"code":"-303","msg":"关闭"})"},
        {R"({"code":-0,"msg":1.0e400,"tags":[1E+2,-0.0,18446744073709551616]})",
         R"({"code":"-0","msg":"1.0e400","tags":["1E+2","-0.0","18446744073709551616"]})"},
        {R"({"code":1.50,"msg":"m","Code":"later"})", R"({"code":"later","msg":"m"})"},
        {R"({"type":"112","power":"-5000000000"})", R"({"type":112,"power":-5000000000})"},
        {R"({"type":1.0,"power":9007199254740993})", R"({"type":1,"power":9007199254740993})"},
        {R"({"extData":null,"code":null,"apiName":"a"})", R"({"extData":null,"code":null,"apiName":"a"})"},
        {R"({"unknown":{"deep":[1,{"x":null}]},"msg":"kept"})", R"({"msg":"kept"})"},
        {"{}", R"({"extData":null,"code":null,"type":0,"apiName":"","money":0.0,"flag":false,"tags":[]})"},
        {R"({"money":0.1,"flag":true,"kind":3})", R"({"money":0.1,"flag":true,"kind":3})"},
        {R"({"tags":["a",null,7],"loose":{"n":1.5,"s":[null]}})",
         R"({"tags":["a",null,"7"],"loose":{"n":1.5,"s":[null]}})"},
        {"\xEF\xBB\xBF {\"msg\" : \"\\u4e2d\"} \n", R"({"msg":"中"})"},
    };
    for (const auto& c : cases) {
        std::shared_ptr<ReadProbe> read;
        ASSERT_NO_THROW(read = engine::json::ReadRecord<ReadProbe>(c.text)) << c.text;
        ASSERT_NE(read, nullptr) << c.text;
        const auto actual = engine::json::ToJsonValue(*read);
        const auto expected = nlohmann::ordered_json::parse(c.expected);
        // Only the members named in the expected text are compared. The record value is const, so
        // looking up a name cannot add it; each expected name must be a field of ReadProbe.
        for (const auto& [name, value] : expected.items()) {
            EXPECT_EQ(actual[name], value) << c.text << " member " << name;
        }
    }
}

// Blank text and a lone null are not errors, so callers must test the pointer before using it. A
// cut-off "nul" is an error, as the next test shows.
TEST(JsonReadTest, EmptyBlankOrNullTextGivesNoRecord) {
    for (const char* text : {"", "   ", "null", " null \n", "\t\r\n"}) {
        EXPECT_EQ(engine::json::ReadRecord<ReadProbe>(text), nullptr) << '"' << text << '"';
    }
    EXPECT_EQ(engine::json::ReadList<int>("null"), nullptr);
}

TEST(JsonReadTest, UnreadableTextRaisesParseError) {
    // With the pair added in the last case this makes 601 balanced levels, so the brackets are
    // well formed and the message has to come from the depth limit.
    const std::string deep = std::string(600, '[') + std::string(600, ']');
    // The message names the member at fault, or the element counted from zero: in [1,{}] the
    // object is "tags[1]". An int refuses 1.5 and anything above 2147483647, whether quoted or
    // not. Null suits a Text but neither an int nor a std::string.
    const struct {
        std::string text;
        const char* messagePart;
    } cases[] = {
        {R"({"type":null})", "\"type\""},
        {R"({"type":1.5})", "\"type\""},
        {R"({"type":"12a"})", "\"type\""},
        {R"({"type":""})", "\"type\""},
        {R"({"type":3000000000})", "out of range"},
        {R"({"type":"3000000000"})", "out of range"},
        {R"({"flag":1})", "\"flag\""},
        {R"({"code":{}})", "\"code\""},
        {R"({"apiName":null})", "\"apiName\""},
        {R"({"money":1e60})", "\"money\""},
        {R"({"type":1.0e400})", "out of range"},
        {R"({"type":-})", "malformed JSON"},
        {R"({"code":1.})", "malformed JSON"},
        {R"({"tags":[1,{}]})", "\"tags[1]\""},
        {R"([{"code":"1"}])", "expected an object"},
        {R"("text")", "expected an object"},
        {R"({} {})", "malformed JSON"},
        {R"({"code":)", "malformed JSON"},
        {"{\"code\":\"\xFF\"}", "malformed JSON"},
        {"nul", "malformed JSON"},
        {"[" + deep + "]", "nested deeper"},
    };
    for (const auto& c : cases) {
        try {
            engine::json::ReadRecord<ReadProbe>(c.text);
            // Reached only if the read did not throw. It records the failure without leaving the
            // test, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const ParseError& error) {
            EXPECT_NE(std::string(error.what()).find(c.messagePart), std::string::npos)
                << c.text << " gave: " << error.what();
        }
    }
}

TEST(JsonReadTest, ListsAndMaps) {
    // List elements follow the same rules as single records: the number 1 becomes the text "1",
    // and EXTDATA finds extData.
    const auto list = engine::json::ReadList<BaseRecord>(R"([{"extData":1},{"EXTDATA":"b"}])");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].extData, "1");
    EXPECT_EQ((*list)[1].extData, "b");

    // The quoted "2" is read as an int here too. The result is a std::map, sorted by key, so the
    // order of the text is lost.
    const auto map = engine::json::ReadMap<int>(R"({"b":1,"a":"2"})");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(*map, (std::map<std::string, int>{{"a", 2}, {"b", 1}}));

    // A bundle list keeps its member order through a read and a compact write.
    const std::string bundles =
        R"({"z":{"md5":"m","size":3,"assets":["x","y"]},"a":{"md5":"n","size":0,"assets":null}})";
    // In a sorted map "a" would come before "z". Getting the same text back therefore shows that
    // the order was kept.
    const auto ordered = engine::json::ReadOrderedMap<BundleEntry>(bundles);
    ASSERT_NE(ordered, nullptr);
    ASSERT_EQ(ordered->size(), 2u);
    EXPECT_EQ((*ordered)[0].first, "z");
    EXPECT_EQ(engine::json::ToCompactJson(*ordered), bundles);
    // The members not given keep their defaults and are written, while the unknown "other" is
    // dropped.
    const auto partial = engine::json::ReadOrderedMap<BundleEntry>(R"({"k":{"size":5,"other":1}})");
    EXPECT_EQ(engine::json::ToCompactJson(*partial), R"({"k":{"md5":"","size":5,"assets":null}})");

    // The wrong kind of container throws, unlike null, which gives a null pointer. The last case
    // has the fault one level down, in an entry's value.
    EXPECT_THROW(engine::json::ReadList<int>("{}"), ParseError);
    EXPECT_THROW(engine::json::ReadMap<int>("[]"), ParseError);
    EXPECT_THROW(engine::json::ReadOrderedMap<BundleEntry>(R"({"k":[]})"), ParseError);
}

}  // namespace
