/*
 * Checks how the listener turns callback texts of the native SDK into typed callbacks. A dispatch
 * result first shows a notice with the whole record, then is routed by its API name and status
 * code, and its data is passed on as text or read into records first. A recording listener keeps
 * each callback as one line of text, so the tests compare lists of lines. Most tests hand a
 * callback text directly to the listener; the last group sends real requests through the simulated
 * native SDK and steps a frame to receive the answers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/android/sim/PublisherNativeSdk.h"
#include "engine/core/SceneObject.h"
#include "../PellSDKTestAccess.h"
#include "../PellSdkFixture.h"
#include "RecordingHWListener.h"
#include "sdk/Android/HWExt/PellSDKHWExt.h"

using namespace pellsdk;
using namespace pellsdkHWExt;
using engine::PublisherNativeSdk;
using Strings = std::vector<std::string>;
using Json = nlohmann::ordered_json;

namespace {

// Compared character for character with what the listener shows, so its spelling has to match the
// listener's text exactly.
const std::string kDispatchNotice = "ShowMessage [PellSDK HWExt] Ludra收到原生回调：disapatchAsync接口回调 | ";
const char* kFailure = R"({"code":"7","msg":"无网络"})";
// The failure text above after being read into a record and written again, which puts the absent
// extData in front.
const char* kFailureRecord = R"({"extData":null,"code":"7","msg":"无网络"})";

class HWListenerTest : public pellsdktest::PellSdkFixture {
protected:
    // returnData is usually a string that itself holds JSON, so dump escapes it. Passing nullptr
    // writes null, which stands for a result without data.
    static std::string DispatchJson(const Json& apiName, int statusCode, const Json& returnData) {
        return Json{{"apiName", apiName}, {"statusCode", statusCode}, {"returnData", returnData}}.dump();
    }

    // What a dispatch result gives after the first notice, which every result shows
    // with the result record.
    Strings AfterNotice(const std::string& dispatchJson) {
        // Lets a test call this helper several times without seeing the lines of an earlier
        // result.
        listener.calls.clear();
        listener.CallDispatchResult(dispatchJson);
        EXPECT_FALSE(listener.calls.empty());
        // The check above does not stop the helper, and calls[0] on an empty list would be
        // undefined.
        if (listener.calls.empty()) return {};
        // The expected notice is built with the listener's own ObjectToJson, so this proves which
        // record is shown but not its layout. ObjectToJsonIsALineBreakAndTheIndentedRecord checks
        // the layout against literal text.
        const auto record = engine::json::ReadRecord<PellSDKDispatchBean>(dispatchJson);
        EXPECT_EQ(listener.calls[0], kDispatchNotice + PellSDKHWListener::ObjectToJson(record));
        return Strings(listener.calls.begin() + 1, listener.calls.end());
    }
    Strings AfterNotice(const Json& apiName, int statusCode, const Json& returnData) {
        return AfterNotice(DispatchJson(apiName, statusCode, returnData));
    }

    // GoogleTest builds a new fixture object for each test, so every test gets its own component.
    // The fixture keeps a reference and does not own it.
    pellsdktest::RecordingHWListener& listener =
        engine::SceneObject::Create("HWListener").AddComponent<pellsdktest::RecordingHWListener>();
};

// An empty expected list means that the notice is shown and no callback follows.
struct RouteCase {
    const char* name;
    const char* apiName;
    int statusCode;
    Json returnData;
    Strings expected;  // after the first notice
};

void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

std::string Notice(const std::string& text, const std::string& json) { return "ShowMessage " + text + " | " + json; }

// Status 1 is success; the other values tried (0, -1, 2 and 3) count as failure. Success data goes
// to the callback as plain text, while failure data must be readable as a record: "not json" and
// "[1]" drop the callback, and empty data gives a null record. Member names of that record match
// in any case and numbers become text, so "CODE":-5 arrives as "-5". setLocalLanguage has one
// callback for both outcomes and takes its data unread.
const RouteCase kRoutes[] = {
    {"BindAccount", "setAccountBindCallback", 1, "{\"uid\":\"9\"}",
     {Notice("[PellSDK HWExt] 用户中心内账号绑定成功：", "{\"uid\":\"9\"}"), "OnBindAccountSuccess {\"uid\":\"9\"}"}},
    {"BindAccountFail", "setAccountBindCallback", 0, kFailure, {std::string("OnBindAccountFail ") + kFailureRecord}},
    {"FriendInfo", "getFBInGameFriendInfo", 1, "[1,2]",
     {Notice("[PellSDK HWExt] 获取fb游戏内好友信息成功：", "[1,2]"), "OnGetFBInGameFriendsSuccess [1,2]"}},
    {"FriendInfoFail", "getFBInGameFriendInfo", -1, kFailure,
     {std::string("OnGetFBInGameFriendsFail ") + kFailureRecord}},
    {"Invite", "inviteFBFriend", 1, "sent", {"OnInviteFBFriendsSuccess sent"}},
    {"InviteFail", "inviteFBFriend", 2, kFailure, {std::string("OnInviteFBFriendsFail ") + kFailureRecord}},
    {"AdChannel", "setAdChannelDataCallback", 1, "ch", {"OnGetAdChannelDataSuccess ch"}},
    {"AdChannelFail", "setAdChannelDataCallback", 0, kFailure,
     {std::string("OnGetAdChannelDataFail ") + kFailureRecord}},
    {"Language", "setLocalLanguage", 1, "ok", {"OnSetSDKLanguageComplete ok"}},
    {"LanguageFailedIsStillComplete", "setLocalLanguage", 0, "not json", {"OnSetSDKLanguageComplete not json"}},
    {"BindPlatform", "bindPlatform", 1, "b",
     {Notice("[PellSDK HWExt] 游客账户绑定第三方平台成功：", "b"), "OnBindPlatformSuccess b"}},
    {"BindPlatformFail", "bindPlatform", 0, kFailure, {std::string("OnBindPlatformFail ") + kFailureRecord}},
    {"LoginPlatform", "loginPlatform", 1, "l",
     {Notice("[PellSDK HWExt] 第三方登录成功：", "l"), "OnLoginPlatformSuccess l"}},
    {"LoginPlatformFail", "loginPlatform", 0, kFailure, {std::string("OnLoginPlatformFail ") + kFailureRecord}},
    {"FirebaseToken", "getFirebaseToken", 1, "tok",
     {Notice("[PellSDK HWExt] 获取Firebase推送Token成功：", "tok"), "OnGetFCMTokenSuccess tok"}},
    {"FirebaseTokenFail", "getFirebaseToken", 0, kFailure, {std::string("OnGetFCMTokenFail ") + kFailureRecord}},
    {"AppIcon", "setAlternateIcon", 1, "i",
     {Notice("[PellSDK HWExt] 游戏内切换icon成功：", "i"), "OnChangeAppIconSuccess i"}},
    {"AppIconFail", "setAlternateIcon", 0, kFailure, {std::string("OnChangeAppIconFail ") + kFailureRecord}},
    {"LogoutWithType", "logoutWithType", 1, "o",
     {Notice("[PellSDK HWExt] 用户登出成功：", "o"), "OnLogoutWithTypeSuccess o"}},
    {"LogoutWithTypeFail", "logoutWithType", 0, kFailure, {std::string("OnLogoutWithTypeFail ") + kFailureRecord}},
    {"SkuDetailFail", "getInAppSkuDetail", 0, kFailure, {std::string("OnGetInAppSkuDetailFail ") + kFailureRecord}},
    {"SuccessWithoutData", "loginPlatform", 1, nullptr,
     {Notice("[PellSDK HWExt] 第三方登录成功：", "(none)"), "OnLoginPlatformSuccess (none)"}},
    {"FailureWithEmptyDataGivesNoRecord", "bindPlatform", 0, "", {"OnBindPlatformFail null"}},
    {"FailureNamesMatchIgnoringCase", "bindPlatform", 0, R"({"CODE":-5,"Msg":"m"})",
     {"OnBindPlatformFail {\"extData\":null,\"code\":\"-5\",\"msg\":\"m\"}"}},
    {"UnreadableFailureIsDropped", "loginPlatform", 0, "not json", {}},
    {"FailureThatIsNoObjectIsDropped", "loginPlatform", 3, "[1]", {}},
    {"ButtonListFailureHasNoCallback", "setGetButtonListCallback", 0, R"({"list":[]})", {}},
    {"SynchronousNamesAreNotRouted", "sdkHasLogin", 1, "1", {}},
    {"SynchronousNamesAreNotRouted2", "getAdChannelData", 1, "x", {}},
    {"NamesAreCaseSensitive", "GetFirebaseToken", 1, "tok", {}},
    {"UnknownName", "somethingElse", 0, kFailure, {}},
};

class RouteTest : public HWListenerTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(RouteTest, RoutesByApiNameAndStatus) {
    EXPECT_EQ(AfterNotice(GetParam().apiName, GetParam().statusCode, GetParam().returnData), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(DispatchResults, RouteTest, ::testing::ValuesIn(kRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

// A null API name and a missing one are treated alike, and neither may cause an exception.
TEST_F(HWListenerTest, AResultWithoutApiNameShowsOnlyTheNotice) {
    EXPECT_EQ(AfterNotice(R"({"apiName":null,"statusCode":1,"returnData":"x"})"), Strings{});
    EXPECT_EQ(AfterNotice(R"({"statusCode":1})"), Strings{});
}

// Empty text yields no record, and ObjectToJson gives "" for a null one, so the line ends right
// after the separator.
TEST_F(HWListenerTest, AnEmptyCallbackTextShowsTheNoticeWithNothingElse) {
    listener.CallDispatchResult("");
    EXPECT_EQ(listener.calls, Strings{kDispatchNotice});
}

// Each member name becomes a key, and its value may be an object or a string holding the JSON of
// one; both forms give the same product. A null value stays as a null entry, and an empty object
// becomes a record whose fields are all null. The price value 0.99 is a number in the data but the
// text "0.99" in the record.
TEST_F(HWListenerTest, SkuDetailsBecomeAMapInMemberOrder) {
    const Json nested = {{"productId", "gem_60"}, {"price", "$0.99"}, {"priceValue", 0.99}, {"title", "宝石"}};
    // a_first stands last on purpose: a map sorted by key would move it to the front and fail the
    // comparison.
    const Json returnData = {{"gem_60", nested}, {"as_text", nested.dump()}, {"gap", nullptr}, {"a_first", Json::object()}};
    const std::string product = R"({"extData":null,"productId":"gem_60","countryCode":null,"currencyCode":null,)"
                                R"("currencySymbol":null,"priceValue":"0.99","price":"$0.99","title":"宝石",)"
                                R"("description":null,"country":null,"itemType":null,"platform":null})";
    const std::string empty = R"({"extData":null,"productId":null,"countryCode":null,"currencyCode":null,)"
                              R"("currencySymbol":null,"priceValue":null,"price":null,"title":null,)"
                              R"("description":null,"country":null,"itemType":null,"platform":null})";
    EXPECT_EQ(AfterNotice("getInAppSkuDetail", 1, returnData.dump()),
              Strings{"OnGetInAppSkuDetailSuccess gem_60=" + product + " as_text=" + product + " gap=null a_first=" +
                      empty});
    // An empty object is a valid answer and still reaches the callback, with an empty map.
    // Unreadable data, in the next test, gives no callback.
    EXPECT_EQ(AfterNotice("getInAppSkuDetail", 1, "{}"), Strings{"OnGetInAppSkuDetailSuccess"});
    EXPECT_EQ(AfterNotice("getInAppSkuDetail", 1, " { } "), Strings{"OnGetInAppSkuDetailSuccess"});
}

// One bad entry is enough to drop the whole answer, as with {"p":5}. Text after the closing brace
// counts as unreadable too.
TEST_F(HWListenerTest, SkuDetailsThatCannotBeReadAreDropped) {
    for (const Json& returnData : {Json(""), Json("null"), Json("[]"), Json("oops"), Json(nullptr),
                                   Json(R"({"p":5})"), Json(R"({"p":"not json"})"), Json(R"({"p":[1]})"),
                                   Json(R"({"p":{"price":{}}})"), Json(R"({"p":{}} x)")})
        EXPECT_EQ(AfterNotice("getInAppSkuDetail", 1, returnData), Strings{}) << returnData.dump();
}

// The list may be an array or a string holding one. In the first case the id "7" is read as the
// number 7 and the null entry is kept; in the second the missing members fall back to 0, false and
// null. An empty list and a null list both reach the callback, but they stay distinct there.
TEST_F(HWListenerTest, ButtonListComesFromTheListMember) {
    EXPECT_EQ(AfterNotice("setGetButtonListCallback", 1,
                          R"({"other":1,"list":[{"gameButtonId":3,"id":"7","showRedPoint":true,"url":"u"},null]})"),
              Strings{"OnInGameButtonInfoUpdate {\"extData\":null,\"gameButtonId\":3,\"id\":7,\"showRedPoint\":true,"
                      "\"url\":\"u\"} null"});
    EXPECT_EQ(AfterNotice("setGetButtonListCallback", 1, R"({"list":"[{\"id\":2}]"})"),
              Strings{"OnInGameButtonInfoUpdate {\"extData\":null,\"gameButtonId\":0,\"id\":2,\"showRedPoint\":false,"
                      "\"url\":null}"});
    EXPECT_EQ(AfterNotice("setGetButtonListCallback", 1, R"({"list":[]})"), Strings{"OnInGameButtonInfoUpdate"});
    EXPECT_EQ(AfterNotice("setGetButtonListCallback", 1, R"({"list":null})"),
              Strings{"OnInGameButtonInfoUpdate null"});
}

// The member name is matched exactly, so "List" is not found, unlike the names in a failure
// record. An id of 1.5 is not a whole number and makes the list unreadable.
TEST_F(HWListenerTest, ButtonListWithoutAReadableListMemberIsDropped) {
    for (const char* returnData : {R"({"items":[]})", R"({"List":[]})", "{}", "[]", "", "x", R"({"list":{}})",
                                   R"({"list":[{"id":1.5}]})", R"({"list":"nope"})"})
        EXPECT_EQ(AfterNotice("setGetButtonListCallback", 1, returnData), Strings{}) << returnData;
}

// The data here is readable, so the error comes from the callback itself. It has the type of a
// parsing error, yet it must reach the caller, so dropping unreadable data may not extend to
// errors raised while the callback runs.
TEST_F(HWListenerTest, AnErrorRaisedByACallbackIsNotSwallowed) {
    listener.failInSkuCallback = true;
    EXPECT_THROW(listener.CallDispatchResult(DispatchJson("getInAppSkuDetail", 1, "{}")), engine::json::ParseError);
}

// A success shows just the extData, and a missing one looks the same as an empty callback text. A
// failure shows the whole record in the layout of ObjectToJson, which is why that line continues
// after a line break.
TEST_F(HWListenerTest, ActionResultsAreShownAsNotices) {
    listener.CallActionSuccess(R"({"type":205,"extData":"opened"})");
    listener.CallActionSuccess(R"({"type":103})");
    listener.CallActionSuccess("");
    listener.CallActionFail(R"({"type":201,"code":"-1","msg":"no"})");
    EXPECT_EQ(listener.calls,
              (Strings{"ShowMessage [PellSDK HWExt] Ludra收到原生回调：调用OpenActionExt成功 | opened",
                       "ShowMessage [PellSDK HWExt] Ludra收到原生回调：调用OpenActionExt成功 | (none)",
                       "ShowMessage [PellSDK HWExt] Ludra收到原生回调：调用OpenActionExt成功 | (none)",
                       "ShowMessage [PellSDK HWExt] Ludra收到原生回调：调用OpenActionExt失败 | \n{\n  \"extData\": null,\n"
                       "  \"code\": \"-1\",\n  \"msg\": \"no\",\n  \"type\": 201\n}"}));
}

// A null record gives an empty text without the leading line break. Fields that are not set are
// still written, as null.
TEST_F(HWListenerTest, ObjectToJsonIsALineBreakAndTheIndentedRecord) {
    EXPECT_EQ(PellSDKHWListener::ObjectToJson(std::shared_ptr<PellSDKFailBean>()), "");
    auto bean = std::make_shared<PellSDKFailBean>();
    bean->code = "1";
    EXPECT_EQ(PellSDKHWListener::ObjectToJson(bean), "\n{\n  \"extData\": null,\n  \"code\": \"1\",\n  \"msg\": null\n}");
}

// The overseas calls through the simulated native SDK and back to a registered listener.
class HWRoundTripTest : public HWListenerTest {
protected:
    // The record of calls is emptied after the listener is registered, so that a test starts
    // counting from its own requests.
    void UseNativeSdk(const nlohmann::json& config) {
        PublisherNativeSdk::Install(config);
        sdk = PellSDKTestAccess::MakeAndroid();
        sdk->SetListener(&listener);
        listener.calls.clear();
    }
    // Returns just what this one frame delivered, because earlier lines are cleared before the
    // step.
    Strings NextFrame() {
        listener.calls.clear();
        player.StepFrame();
        return listener.calls;
    }
    std::unique_ptr<PellSDK> sdk;
};

TEST_F(HWRoundTripTest, AsynchronousAnswersReachTheirTypedCallbacks) {
    // Answers are keyed by API name. The first two name no status and still arrive as successes;
    // the third sets 0 to show that a failed language change ends in the same callback.
    UseNativeSdk({{"dispatchASync",
                   {{"getFirebaseToken", {{"returnData", "fcm-1"}}},
                    {"getInAppSkuDetail", {{"returnData", R"({"gem":{"price":"$1"}})"}}},
                    {"setLocalLanguage", {{"statusCode", 0}, {"returnData", "unsupported"}}}}}});
    PellSDKHWExt::GetFirebaseToken(*sdk);
    PellSDKHWExt::GetInAppSkuDetail(*sdk, HWIAPType::InAppPurchase, {"gem"});
    PellSDKHWExt::SetSDKLanguage(*sdk, HWSDKLanguageType::Korean);
    PellSDKHWExt::OpenFAQ(*sdk);
    // No callback runs inside the calls above; the answers wait for the next frame.
    EXPECT_TRUE(listener.calls.empty());

    Strings calls = NextFrame();
    // Each dispatch result opens with its notice; keep the rest.
    std::erase_if(calls, [](const std::string& c) { return c.starts_with(kDispatchNotice); });
    // The callbacks come in the order of the requests. OpenFAQ has no configured answer and still
    // reports success, without data.
    EXPECT_EQ(calls,
              (Strings{Notice("[PellSDK HWExt] 获取Firebase推送Token成功：", "fcm-1"), "OnGetFCMTokenSuccess fcm-1",
                       "OnGetInAppSkuDetailSuccess gem={\"extData\":null,\"productId\":null,\"countryCode\":null,"
                       "\"currencyCode\":null,\"currencySymbol\":null,\"priceValue\":null,\"price\":\"$1\","
                       "\"title\":null,\"description\":null,\"country\":null,\"itemType\":null,\"platform\":null}",
                       "OnSetSDKLanguageComplete unsupported",
                       "ShowMessage [PellSDK HWExt] Ludra收到原生回调：调用OpenActionExt成功 | (none)"}));
    // A second frame brings nothing, so each answer is delivered once.
    EXPECT_EQ(NextFrame(), Strings{});
}

// The failure is set for the activity method, so it hits both requests. Just one callback remains,
// because a failed button list has none, and the code 9 arrives as the text "9".
TEST_F(HWRoundTripTest, FailedDispatchesReachTheFailureCallbacks) {
    UseNativeSdk({{"failures", {{"dispatchASync", {{"code", 9}, {"msg", "no account"}}}}}});
    PellSDKHWExt::LoginViaGoogle(*sdk);
    PellSDKHWExt::SetInGameButtonInfoUpdateCallback(*sdk);
    Strings calls = NextFrame();
    std::erase_if(calls, [](const std::string& c) { return c.starts_with(kDispatchNotice); });
    EXPECT_EQ(calls, Strings{"OnLoginPlatformFail {\"extData\":null,\"code\":\"9\",\"msg\":\"no account\"}"});
}

}  // namespace
