/*
 * Checks what a native callback makes the demo show: a message and a detail text. The fixture puts
 * a recording component on a scene object; Deliver sends it an entry name with JSON and returns
 * the pair it recorded in shown. One table covers the fixed texts per entry, while a second feeds
 * ad failure codes straight to OnAdShowFail, skipping the JSON. The last test pins the
 * ObjectToJson layout that the second table relies on.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "engine/core/ManualClock.h"
#include "engine/core/Player.h"
#include "engine/core/SceneObject.h"
#include "RecordingCallback.h"

namespace {

using engine::json::Text;
using pellsdk::PellSDKFailBean;
using pellsdkdemo_nx::VMNXLudraPellSDKCallback;
using pellsdktest::RecordingCallback;

class CallbackTextsTest : public ::testing::Test {
protected:
    // Delivers one native callback as the SDK does and returns what was shown.
    std::pair<std::string, Text> Deliver(const std::string& entry, const std::string& json) {
        callback.shown.clear();
        callback.Object().SendMessage(entry, json);
        // This is EXPECT because gtest's ASSERT cannot be used in a function that returns a value,
        // so the next line has to cope with an empty list itself.
        EXPECT_EQ(callback.shown.size(), 1u) << entry;
        return callback.shown.empty() ? std::pair<std::string, Text>{} : callback.shown[0];
    }

    // Declared before callback: members are built in this order, so the player exists by the time
    // the scene object is created.
    engine::Player player{std::make_shared<engine::ManualClock>()};
    RecordingCallback& callback = engine::SceneObject::Create("Demo").AddComponent<RecordingCallback>();
};

constexpr const char* kFail = "{\"code\":\"7\",\"msg\":\"m\"}";
// The record is written with members that were not received as well: kFail has no extData, yet the
// detail lists it as null, and first.
constexpr const char* kFailDetail = "\n{\n  \"extData\": null,\n  \"code\": \"7\",\n  \"msg\": \"m\"\n}";
constexpr const char* kEmptyDetail = "\n{\n  \"extData\": null\n}";

struct TextCase {
    const char* entry;
    const char* json;
    const char* message;
    Text detail;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of TextCase.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.entry; }

// The detail takes one of three forms: the indented record, extData alone (CallInitSuccess shows
// "ready"), or an empty text even if data came, as for CallShareSuccess with "x". A member that
// was not sent appears as null, except returnData of CallDispatchResult, which becomes an empty
// text. CallAdShowFail also adds the code to its message; 7 has no description, so only the number
// follows.
const TextCase kTextCases[] = {
    {"CallInitSuccess", "{\"extData\":\"ready\"}", "Ludra 收到原生回调：初始化成功", "ready"},
    {"CallInitFail", kFail, "Ludra 收到原生回调：初始化失败", kFailDetail},
    {"CallLoginSuccess", "{\"token\":\"t\"}", "Ludra 收到原生回调：登录成功",
     "\n{\n  \"extData\": null,\n  \"token\": \"t\",\n  \"puid\": null,\n  \"uid\": null,\n  \"uname\": null\n}"},
    {"CallLoginFail", kFail, "Ludra 收到原生回调：登录失败", kFailDetail},
    {"CallChangeAccountSuccess", "{\"uid\":\"u\"}", "Ludra 收到原生回调：切换账号成功",
     "\n{\n  \"extData\": null,\n  \"token\": null,\n  \"puid\": null,\n  \"uid\": \"u\",\n  \"uname\": null\n}"},
    {"CallChangeAccountFail", kFail, "Ludra 收到原生回调：切换账号失败", kFailDetail},
    {"CallPaySuccess", "{\"platformOrderID\":\"PO\"}", "Ludra 收到原生回调：支付成功",
     "\n{\n  \"extData\": null,\n  \"platformOrderID\": \"PO\"\n}"},
    {"CallPayFail", kFail, "Ludra 收到原生回调：支付失败", kFailDetail},
    {"CallShareSuccess", "{\"extData\":\"x\"}", "Ludra 收到原生回调：分享成功", ""},
    {"CallShareFail", kFail, "Ludra 收到原生回调：分享失败", kFailDetail},
    {"CallShareCancel", "", "Ludra 收到原生回调：取消分享", ""},
    {"CallLogoutSuccess", "{\"uid\":\"u\"}", "Ludra 收到原生回调：注销账号成功", ""},
    {"CallLogoutFail", kFail, "Ludra 收到原生回调：注销账号失败", kFailDetail},
    {"CallExitSuccess", "{}", "Ludra 收到原生回调：确认退出游戏", ""},
    {"CallActionSuccess", "{\"type\":103,\"extData\":\"e\"}", "Ludra 收到原生回调：调用扩展方法成功", "e"},
    {"CallActionFail", "{\"code\":\"-1\",\"msg\":\"no\",\"type\":103}", "Ludra 收到原生回调：调用扩展方法失败",
     "\n{\n  \"extData\": null,\n  \"code\": \"-1\",\n  \"msg\": \"no\",\n  \"type\": 103\n}"},
    {"CallDispatchResult", "{\"apiName\":\"a\",\"statusCode\":1}", "Ludra 收到原生回调：调用disapatch扩展接口的结果",
     "\n{\n  \"extData\": null,\n  \"apiName\": \"a\",\n  \"statusCode\": 1,\n  \"returnData\": \"\"\n}"},
    {"CallAdInitSuccess", "{}", "Ludra 收到原生回调：广告初始化成功", kEmptyDetail},
    {"CallAdInitFail", kFail, "Ludra 收到原生回调：广告初始化失败", kFailDetail},
    {"CallAdCached", "{}", "Ludra 收到原生回调：广告预加载成功", kEmptyDetail},
    {"CallAdPreloadFail", kFail, "Ludra 收到原生回调：广告预加载失败", kFailDetail},
    {"CallAdShow", "{}", "Ludra 收到原生回调：广告已展示", kEmptyDetail},
    {"CallAdComplete", "{\"mediaExtra\":\"me\"}", "Ludra 收到原生回调：广告播放完成",
     "\n{\n  \"extData\": null,\n  \"mediaExtra\": \"me\"\n}"},
    {"CallAdShowFail", kFail, "Ludra 收到原生回调：广告播放失败\n错误码：7", kFailDetail},
};

class CallbackTextTest : public CallbackTextsTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(CallbackTextTest, ShowsItsFixedMessageAndDetailOnce) {
    const auto& c = GetParam();
    const auto [message, detail] = Deliver(c.entry, c.json);
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(detail, c.detail);
}

// Entry names serve as test names, so they must be unique: a second row for the same entry needs
// another way of naming.
INSTANTIATE_TEST_SUITE_P(Callbacks, CallbackTextTest, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.entry); });

TEST_F(CallbackTextsTest, MissingExtensionDataIsEmptyForInitButStaysAbsentForActions) {
    EXPECT_EQ(Deliver("CallInitSuccess", "{}").second, Text(""));
    EXPECT_EQ(Deliver("CallInitSuccess", "").second, Text(""));  // no record at all
    EXPECT_EQ(Deliver("CallActionSuccess", "{\"type\":101}").second, std::nullopt);
    EXPECT_EQ(Deliver("CallActionSuccess", "").second, std::nullopt);
}

TEST_F(CallbackTextsTest, FailureCallbacksWithoutARecordShowAnEmptyDetail) {
    EXPECT_EQ(Deliver("CallLoginFail", ""), (std::pair<std::string, Text>{"Ludra 收到原生回调：登录失败", ""}));
    // The JSON literal null counts as no record, like an empty text. Without a record there is no
    // code, so the message lacks the second line that kFail gets.
    EXPECT_EQ(Deliver("CallAdShowFail", "null"),
              (std::pair<std::string, Text>{"Ludra 收到原生回调：广告播放失败", ""}));
}

struct AdFailCase {
    const char* name;
    Text code;
    const char* message;
};

void PrintTo(const AdFailCase& c, std::ostream* os) { *os << c.name; }

// A macro and not a constant, because the compiler joins adjacent strings only when both are
// literals.
#define AD_FAILED "Ludra 收到原生回调：广告播放失败"

// The code text is read as a signed 32-bit integer, with white space around it and one sign
// allowed, and the message prints the number, not the text: "-0303" becomes -303 and so finds its
// description. Descriptions exist from -300 to -307; -299 and -308 show the bare number. A text
// that does not parse, or 2147483648, one past the largest value, adds no code line.
const AdFailCase kAdFailCases[] = {
    {"NoInit", "-300", AD_FAILED "\n错误码：-300 (广告未初始化)"},
    {"NoConfig", "-301", AD_FAILED "\n错误码：-301 (广告配置错误)"},
    {"VideoError", "-302", AD_FAILED "\n错误码：-302 (视频广告错误)"},
    {"Closed", "-303", AD_FAILED "\n错误码：-303 (关闭/跳过广告)"},
    {"VerifyError", "-304", AD_FAILED "\n错误码：-304 (广告验证错误)"},
    {"Skipped", "-305", AD_FAILED "\n错误码：-305 (跳过广告)"},
    {"NotSupported", "-306", AD_FAILED "\n错误码：-306 (不支持广告)"},
    {"NoPlugin", "-307", AD_FAILED "\n错误码：-307 (无广告插件)"},
    {"JustAboveTheTable", "-299", AD_FAILED "\n错误码：-299"},
    {"JustBelowTheTable", "-308", AD_FAILED "\n错误码：-308"},
    {"Zero", "0", AD_FAILED "\n错误码：0"},
    {"PlusSignWrittenAnew", "+5", AD_FAILED "\n错误码：5"},
    {"LeadingZerosWrittenAnew", "-0303", AD_FAILED "\n错误码：-303 (关闭/跳过广告)"},
    {"WhiteSpaceAround", " \t-303\r\n", AD_FAILED "\n错误码：-303 (关闭/跳过广告)"},
    {"SmallestInteger", "-2147483648", AD_FAILED "\n错误码：-2147483648"},
    {"LargestInteger", "2147483647", AD_FAILED "\n错误码：2147483647"},
    {"AboveTheRange", "2147483648", AD_FAILED},
    {"BelowTheRange", "-2147483649", AD_FAILED},
    {"Letters", "abc", AD_FAILED},
    {"Empty", "", AD_FAILED},
    {"Absent", std::nullopt, AD_FAILED},
    {"SignAlone", "-", AD_FAILED},
    {"BlankInside", "- 303", AD_FAILED},
    {"Fraction", "-303.0", AD_FAILED},
    {"FullWidthDigits", "３０３", AD_FAILED},
};

class AdShowFailTest : public CallbackTextsTest, public ::testing::WithParamInterface<AdFailCase> {};

TEST_P(AdShowFailTest, ShowsTheParsedCodeAndItsDescription) {
    auto bean = std::make_shared<PellSDKFailBean>();
    bean->code = GetParam().code;
    bean->msg = "closed";
    callback.OnAdShowFail(bean);
    ASSERT_EQ(callback.shown.size(), 1u);
    EXPECT_EQ(callback.shown[0].first, GetParam().message);
    // Comparing with ObjectToJson shows that the whole record is the detail even when its code
    // cannot be parsed.
    EXPECT_EQ(callback.shown[0].second, VMNXLudraPellSDKCallback::ObjectToJson(bean));
}

INSTANTIATE_TEST_SUITE_P(Codes, AdShowFailTest, ::testing::ValuesIn(kAdFailCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ObjectToJsonTest, NothingForNoRecordElseALineBreakAndTheIndentedRecord) {
    EXPECT_EQ(VMNXLudraPellSDKCallback::ObjectToJson(std::shared_ptr<PellSDKFailBean>()), "");
    auto bean = std::make_shared<PellSDKFailBean>();
    bean->code = "1";
    bean->extData = "玩家";
    EXPECT_EQ(VMNXLudraPellSDKCallback::ObjectToJson(bean),
              "\n{\n  \"extData\": \"玩家\",\n  \"code\": \"1\",\n  \"msg\": null\n}");
}

}  // namespace
