/*
 * Checks how JSON messages sent to a listener's scene object become callbacks with typed records.
 * Messages take two routes here. SendMessage on the object runs the entry at once, so the callback
 * is noted, or the parse error reaches the test, before the call returns. The Android bridge holds
 * messages until the player steps a frame, and there a parse error ends up in the log instead.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/android/AndroidBridge.h"
#include "engine/json/ParseError.h"
#include "PellSdkFixture.h"

namespace {

using engine::LogLevel;
using pellsdktest::RecordingListener;

class ListenerTest : public pellsdktest::PellSdkFixture {
protected:
    // Initialised after the base fixture's constructor has reset the world, so the object is
    // created in a clean scene and each test gets its own listener.
    RecordingListener& listener = MakeListener("Receiver");
};

struct EntryCase {
    // Also becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    const char* entry;
    const char* json;
    const char* expected;  // the noted callback, or nullptr for a parse error
};

// GoogleTest finds this by argument lookup and prints the case name instead of the raw struct.
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

// The rows pin down the conversions: the text "112" fills an integer with 112 and the number -303
// fills a text with "-303", while null or 1.5 for an integer raises. Empty text, blanks and a JSON
// null give a null record, but an array or text after the object raises. The cancel entry accepts
// even non-JSON because it has no record to fill.
const EntryCase kEntryCases[] = {
    {"EmptyDispatchObjectKeepsDefaults", "CallDispatchResult", "{}",
     "OnDispatchResult {\"extData\":null,\"apiName\":\"\",\"statusCode\":0,\"returnData\":\"\"}"},
    {"NamesMatchIgnoringCase", "CallLoginFail", "{\"CODE\":\"1001\",\"Msg\":\"denied\"}",
     "OnLoginFail {\"extData\":null,\"code\":\"1001\",\"msg\":\"denied\"}"},
    {"NumericCodeReadAsText", "CallAdShowFail", "{\"code\":-303,\"msg\":\"closed\"}",
     "OnAdShowFail {\"extData\":null,\"code\":\"-303\",\"msg\":\"closed\"}"},
    {"IntegerFromText", "CallActionSuccess", "{\"type\":\"112\"}", "OnActionSuccess {\"extData\":null,\"type\":112}"},
    {"NullForAnInteger", "CallActionSuccess", "{\"type\":null}", nullptr},
    {"FractionForAnInteger", "CallActionSuccess", "{\"type\":1.5}", nullptr},
    {"ShareCancelIgnoresNonJson", "CallShareCancel", "not json at all", "OnShareCancel"},
    {"ShareCancelIgnoresEmpty", "CallShareCancel", "", "OnShareCancel"},
    {"EmptyTextGivesNoRecord", "CallLoginSuccess", "", "OnLoginSuccess null"},
    {"BlankTextGivesNoRecord", "CallLoginSuccess", " \n\t", "OnLoginSuccess null"},
    {"JsonNullGivesNoRecord", "CallLoginSuccess", "null", "OnLoginSuccess null"},
    {"ArrayIsAParseError", "CallLoginFail", "[{\"code\":\"1\"}]", nullptr},
    {"TextAfterTheObject", "CallPayFail", "{\"code\":\"1\"} x", nullptr},
    {"UnknownMembersSkippedExtDataFilled", "CallPaySuccess",
     "{\"platformOrderID\":\"PO-77\",\"extData\":\"e\",\"other\":[1,2]}",
     "OnPaySuccess {\"extData\":\"e\",\"platformOrderID\":\"PO-77\"}"},
    {"ActionFailReadWithItsType", "CallActionFail", "{\"code\":\"-1\",\"msg\":\"no\",\"type\":\"103\"}",
     "OnActionFail {\"extData\":null,\"code\":\"-1\",\"msg\":\"no\",\"type\":103}"},
};

class EntryTest : public ListenerTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryTest, ReadsItsRecordOrRaises) {
    const auto& c = GetParam();
    if (c.expected) {
        listener.Object().SendMessage(c.entry, c.json);
        // Comparing the whole list also catches a second, unwanted callback.
        EXPECT_EQ(listener.calls, std::vector<std::string>{c.expected});
    } else {
        EXPECT_THROW(listener.Object().SendMessage(c.entry, c.json), engine::json::ParseError);
        // The error must come before the callback, so the game never sees a half-filled record.
        EXPECT_TRUE(listener.calls.empty());
    }
    // Holds for both branches: on this direct route the error goes to the caller and is not logged
    // as well.
    EXPECT_TRUE(log.Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Entries, EntryTest, ::testing::ValuesIn(kEntryCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListenerTest, EveryEntryIsASendMessageHandlerCallingItsCallback) {
    const std::pair<const char*, const char*> entries[] = {
        {"CallInitSuccess", "OnInitSuccess"},
        {"CallInitFail", "OnInitFail"},
        {"CallLoginSuccess", "OnLoginSuccess"},
        {"CallLoginFail", "OnLoginFail"},
        {"CallChangeAccountSuccess", "OnChangeAccountSuccess"},
        {"CallChangeAccountFail", "OnChangeAccountFail"},
        {"CallPaySuccess", "OnPaySuccess"},
        {"CallPayFail", "OnPayFail"},
        {"CallShareSuccess", "OnShareSuccess"},
        {"CallShareFail", "OnShareFail"},
        {"CallShareCancel", "OnShareCancel"},
        {"CallLogoutSuccess", "OnLogoutSuccess"},
        {"CallLogoutFail", "OnLogoutFail"},
        {"CallExitSuccess", "OnExitSuccess"},
        {"CallActionSuccess", "OnActionSuccess"},
        {"CallActionFail", "OnActionFail"},
        {"CallDispatchResult", "OnDispatchResult"},
        {"CallAdInitSuccess", "OnAdInitSuccess"},
        {"CallAdInitFail", "OnAdInitFail"},
        {"CallAdCached", "OnAdCached"},
        {"CallAdPreloadFail", "OnAdPreloadFail"},
        {"CallAdShow", "OnAdShow"},
        {"CallAdComplete", "OnAdComplete"},
        {"CallAdShowFail", "OnAdShowFail"},
    };
    for (const auto& [entry, callback] : entries) {
        listener.calls.clear();
        // One payload suits all records because each has extData and writes it first. The
        // remaining members differ by record, so only the beginning is compared, and the expected
        // text leaves the closing brace off.
        listener.Object().SendMessage(entry, "{\"extData\":\"x\"}");
        // Must be an ASSERT: with no callback noted, calls[0] below would read past the end.
        ASSERT_EQ(listener.calls.size(), 1u) << entry;
        const std::string expected = std::string(callback) == "OnShareCancel"
                                         ? "OnShareCancel"
                                         : std::string(callback) + " {\"extData\":\"x\"";
        EXPECT_EQ(listener.calls[0].substr(0, expected.size()), expected) << entry;
    }
}

TEST_F(ListenerTest, AParseErrorEndsOnlyItsOwnDelivery) {
    // The array makes the first delivery raise. Both messages are queued before the frame, so the
    // second one shows that the queue keeps going after an error.
    engine::AndroidBridge::SendMessageToObject("Receiver", "CallLoginFail", "[1]");
    engine::AndroidBridge::SendMessageToObject("Receiver", "CallLoginSuccess", "{\"uid\":\"42\"}");
    EXPECT_TRUE(listener.calls.empty());  // native callbacks arrive in a later frame

    player.StepFrame();
    EXPECT_EQ(listener.calls,
              std::vector<std::string>{
                  "OnLoginSuccess {\"extData\":null,\"token\":null,\"puid\":null,\"uid\":\"42\",\"uname\":null}"});
    // The one error line belongs to the failed delivery; the login that followed adds none.
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
}

}  // namespace
