/*
 * Clicks the demo panel's buttons by name and checks what reaches the simulated native SDK and
 * what the user is shown. The fixture loads the scene and registers the handler; Configure then
 * sets the native SDK's answers, Click triggers a request, Requests and device calls tell what was
 * sent, and Notices tells what was displayed. Requests and direct answers can be checked right
 * after a click, but callbacks need player.StepFrame first. Values read from the clock are
 * bracketed by readings taken before and after the click, and the rest is compared exactly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "DemoFixture.h"
#include "sdk/Android/Demo/DemoSettings.h"
#include "sdk/Android/Demo/UnixTime.h"

namespace {

using engine::LogLevel;
using nlohmann::json;
using pellsdkdemo_nx::DemoScene;
using pellsdkdemo_nx::DemoSettings;
using pellsdkdemo_nx::UnixTime;
using pellsdktest::Strings;

// The ASSERT inside the inherited Click ends only Click, not the test that called it, so a wrong
// button name is reported and the test then runs on without the click.
class DemoSceneTest : public pellsdktest::DemoFixture {};

constexpr const char* kNotSupported = "当前类型的 SDK 暂不支持此项功能";

TEST_F(DemoSceneTest, HandlerRegistersItsObjectWhenItStarts) {
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(engine::PublisherNativeSdk::ListenerName(), std::string(DemoScene::HandlerObjectName));
    EXPECT_TRUE(log.Has(LogLevel::Info, std::string("gameObject is ") + DemoScene::HandlerObjectName));
    // Read with RequestTexts, because Requests parses each text as JSON and a bare object name is
    // not JSON. One entry is expected: the fixture's own Configure runs while handler is still
    // null and so registers nothing.
    EXPECT_EQ(engine::PublisherNativeSdk::RequestTexts("setGameObjectName"), Strings{DemoScene::HandlerObjectName});
    EXPECT_EQ(engine::SceneCatalog::Instance().ActiveSceneName(), DemoScene::SceneName);
    EXPECT_NE(handler->GetInputField(), nullptr);
    EXPECT_NE(handler->GetOutputField(), nullptr);
    EXPECT_NE(handler->GetDispatchDebugField(), nullptr);
    EXPECT_NE(handler->GetInputField(), handler->GetOutputField());
    EXPECT_TRUE(Notices().empty());
}

TEST_F(DemoSceneTest, ClearEmptiesInputAndOutputButNotTheExtensionField) {
    handler->GetInputField()->SetValue("in");
    handler->GetOutputField()->SetValue("out");
    handler->GetDispatchDebugField()->SetValue("ext");
    Click("Clear");
    // Looked up by scene path and not through the handler, which also proves that the handler's
    // getters, used above, lead to the fields on the panel.
    EXPECT_EQ(Field("Canvas/Panel/参数输入框")->Value(), "");
    EXPECT_EQ(Field("Canvas/Panel/参数输出框")->Value(), "");
    EXPECT_EQ(Field("Canvas/Panel/扩展参数输出框")->Value(), "ext");
    EXPECT_EQ(device.Calls().size(), 1u);  // only the registration reached the device
}

// Only the input field is destroyed here. The output field must still be emptied, so one missing
// field may not stop the handling of the other.
TEST_F(DemoSceneTest, ClearWithoutTheFieldsDoesNothing) {
    engine::SceneObject::Find("Canvas/Panel/参数输入框")->DestroyNow();
    handler->GetOutputField()->SetValue("out");
    Click("Clear");
    EXPECT_EQ(handler->GetInputField(), nullptr);
    EXPECT_EQ(handler->GetOutputField()->Value(), "");
}

// JSON objects compare equal whatever the order of their members, but a missing or extra member
// makes them differ, and a null member is not the same as a missing one. So each row has to list
// the nulls too, and a member added to a request breaks its row.
struct RequestCase {
    const char* button;
    const char* method;
    json request;  // every member the native SDK receives
};

void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.button; }

// Called while gtest registers the tests, before a fixture exists, so it must not use the device,
// the scene or the player.
std::vector<RequestCase> RequestCases() {
    const std::string web = DemoSettings::WebAddress();
    return {
        {"Init", "init", {{"extData", nullptr}, {"appId", "10000"}}},
        {"Login", "login", {{"extData", nullptr}}},
        {"ChangeAccount", "switchAccount", {{"extData", nullptr}}},
        {"Logout", "logout", {{"extData", nullptr}}},
        {"ExitGame", "exitGame", {{"extData", nullptr}}},
        {"OpenWebUrl", "openActionExt", {{"extData", nullptr}, {"type", 101}, {"data", web}}},
        {"Share",
         "share",
         {{"extData", nullptr},
          {"shareType", 1},
          {"sharePlatform", 100},
          {"title", "我是分享的标题"},
          {"describe", "我是分享的描述"},
          {"url", web},
          {"thumbLocalPath", ""},
          {"imageLocalPath", ""}}},
        {"ReportGameCustomEvent",
         "reportEvent",
         {{"extData", nullptr},
          {"eventId", "100033"},
          {"eventName", "我是自定义事件XXX"},
          {"eventTime", nullptr},
          {"eventData", ""},
          {"eventDescribe", nullptr}}},
        {"AdInit", "initAd", {{"extData", nullptr}, {"adAppId", "your_ad_app_id"}}},
        {"AdSetPersonalized", "setPersonalizedAd", {{"extData", nullptr}, {"personalizedEnabled", true}}},
        {"AdPreload",
         "preloadAd",
         {{"extData", nullptr}, {"adCodeId", "your_ad_code_id"}, {"mediaExtra", "preload_extra_info"}}},
        {"AdShow",
         "showAd",
         {{"extData", nullptr},
          {"adCodeId", "your_ad_code_id"},
          {"mediaExtra", "show_reward_info"},
          {"zoneId", 10000},
          {"sceneId", "test_scene"}}},
        {"AdReportEvent",
         "reportAdEvent",
         {{"zoneId", 10000}, {"sceneId", "test_scene"}, {"adBehaviorEvent", 1}, {"extData", ""}}},
    };
}

class DemoRequestTest : public DemoSceneTest, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(DemoRequestTest, SendsOneFreshRecordWithTheTestValues) {
    const auto& c = GetParam();
    Click(c.button);
    Click(c.button);  // a second click builds its record afresh
    const auto requests = Requests(c.method);
    // Fatal on a wrong count, since both elements are indexed below.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0], c.request);
    EXPECT_EQ(requests[1], c.request);
    EXPECT_TRUE(device.CallsOf("isActionSupported").empty());
    EXPECT_TRUE(device.CallsOf("isAdSupported").empty());
    EXPECT_TRUE(Notices().empty());  // answers come later, as callbacks
}

INSTANTIATE_TEST_SUITE_P(Buttons, DemoRequestTest, ::testing::ValuesIn(RequestCases()),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(DemoSceneTest, PersonalizedAdSettingsOpenWithoutArgument) {
    Click("AdOpenPersonalizedSettings");
    const auto calls = device.CallsOf("openPersonalizedAdSettings");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, json::array());
}

// Whole milliseconds or seconds since 1970 as plain decimal digits.
int64_t Digits(const json& text) {
    // Throws if the member is a JSON number or is missing, so the time has to be sent as a string.
    // The digit check then rejects signs, blanks and fractions, which stoll alone would partly
    // accept: it would read "12.5" as 12.
    const auto s = text.get<std::string>();
    EXPECT_FALSE(s.empty());
    EXPECT_EQ(s.find_first_not_of("0123456789"), std::string::npos) << s;
    return std::stoll(s);
}

TEST_F(DemoSceneTest, PayOrderCarriesTheTestValuesAndTwoClockReadings) {
    // The two readings enclose the click, so the times inside the order must satisfy before <=
    // idTime <= orderTime <= after. Equality is allowed because all four can fall in the same
    // millisecond. The chain holds only if the clock is not set back meanwhile.
    const int64_t before = UnixTime::Milliseconds();
    Click("Pay");
    const int64_t after = UnixTime::Milliseconds();
    const auto requests = Requests("pay");
    ASSERT_EQ(requests.size(), 1u);
    json order = requests[0];

    const std::string cpOrderId = order["cpOrderId"].get<std::string>();
    // The id is "A" followed by the milliseconds, so "A1500" would give 1500. An empty id stops
    // here, before substr(1) below could throw.
    ASSERT_EQ(cpOrderId.substr(0, 1), "A");
    const int64_t idTime = Digits(cpOrderId.substr(1));
    const int64_t orderTime = Digits(order["orderTime"]);
    EXPECT_LE(before, idTime);
    EXPECT_LE(idTime, orderTime);  // the order time is read after the id's
    EXPECT_LE(orderTime, after);

    // The clock values have been checked and differ on each run; with them removed, the rest can
    // be compared as a whole.
    order.erase("cpOrderId");
    order.erase("orderTime");
    EXPECT_EQ(order, (json{{"extData", "CP 扩展字段"},
                           {"productId", "P102382224"},
                           {"productName", "一堆金币"},
                           {"serverId", "10023"},
                           {"serverName", "铁马金戈"},
                           {"roleId", "100000009"},
                           {"roleName", "路人甲"},
                           {"roleType", ""},
                           {"roleLevel", 1},
                           {"roleBronLevel", ""},
                           {"roleLevelMTime", nullptr},
                           {"partyName", nullptr},
                           {"sign", ""},
                           {"radio", 10},
                           {"money", 1.0},
                           {"gameCoin", 10},
                           {"subscription", false}}));
    // The comparison above cannot tell 1 from 1.0, because the JSON library treats equal integers
    // and floating-point numbers as equal. Only the raw text shows that money is sent with its
    // decimal point.
    EXPECT_NE(engine::PublisherNativeSdk::RequestTexts("pay")[0].find("\"money\": 1.0"), std::string::npos);
}

TEST_F(DemoSceneTest, RoleReportsCarryTheirKindAndTheTestRole) {
    // Listed in click order, which is also the order in which the reports are expected: reports[i]
    // is matched with kinds[i].
    const std::pair<const char*, int> kinds[] = {
        {"SelectServer", 1001}, {"CreateRole", 1000}, {"EnterGame", 1002}, {"UpgradeRole", 1003}};
    // Role times are in seconds, unlike the milliseconds of the pay order. One pair of readings
    // encloses all four clicks.
    const int64_t before = UnixTime::Seconds();
    for (const auto& [button, kind] : kinds) Click(button);
    const int64_t after = UnixTime::Seconds();

    const auto reports = Requests("reportRoleInfo");
    ASSERT_EQ(reports.size(), 4u);
    for (size_t i = 0; i < reports.size(); ++i) {
        SCOPED_TRACE(kinds[i].first);
        json role = reports[i];
        EXPECT_EQ(role["dataType"], kinds[i].second);
        const int64_t created = Digits(role["roleCreateTime"]);
        const int64_t upgraded = Digits(role["roleUpgradeTime"]);
        EXPECT_LE(before, created);
        EXPECT_LE(created, upgraded);
        EXPECT_LE(upgraded, after);
        for (const char* member : {"dataType", "roleCreateTime", "roleUpgradeTime"}) role.erase(member);
        EXPECT_EQ(role, (json{{"extData", nullptr},
                              {"roleId", "100000009"},
                              {"roleName", "路人甲"},
                              {"roleLevel", 1},
                              {"serverId", "S001"},
                              {"serverName", "铁马金戈"},
                              {"balance", 99999.0},
                              {"partyName", "亚历山大工会"},
                              {"vipLevel", 10},
                              {"power", 99999999},
                              {"roleType", "战士"},
                              {"roleBronLevel", ""}}));
    }
}

// Button names with the action type each must send. The tests below depend on this table: a new
// row also needs its type in the supported list and raises the two counts of ten in the
// unsupported case.
const std::pair<const char*, int> kActionButtons[] = {
    {"UserAgreement", 106},
    {"Privacy", 112},
    {"CollectedPersonalInfoList", 113},
    {"OpenThirdPartyInfoSharingList", 114},
    {"PerformFeatureBBS", 102},
    {"PerformFeatureUserService", 104},
    {"PerformUserCenter", 103},
    {"PerformFeatureTambre", 105},
    {"GetAgeAppropriateIcon", 108},
    {"AgeAppropriate", 109},
};

TEST_F(DemoSceneTest, SupportedActionsAreAskedForThenOpened) {
    // Holds exactly the ten types of kActionButtons.
    Configure({{"actionTypes", {102, 103, 104, 105, 106, 108, 109, 112, 113, 114}}});
    for (const auto& [button, type] : kActionButtons) {
        SCOPED_TRACE(button);
        // Configure registers the handler again and each click leaves calls behind, so the log is
        // emptied to leave just the two calls of this button.
        device.ClearLog();
        Click(button);
        const auto calls = device.Calls();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].method, "isActionSupported");
        EXPECT_EQ(calls[0].args, json::array({type}));  // an integer, not a text
        EXPECT_EQ(calls[1].method, "openActionExt");
        // The argument is itself a string holding JSON, so it is taken out as text and parsed a
        // second time.
        EXPECT_EQ(json::parse(calls[1].args[0].get<std::string>()),
                  (json{{"extData", nullptr}, {"type", type}, {"data", nullptr}}));
    }
    EXPECT_TRUE(Notices().empty());
}

TEST_F(DemoSceneTest, UnsupportedActionsShowTheNoticeAndSendNothing) {
    // 101 is not in kActionButtons, so all ten buttons are refused although the list of supported
    // types is not empty.
    Configure({{"actionTypes", {101}}});
    for (const auto& [button, type] : kActionButtons) Click(button);
    EXPECT_EQ(device.CallsOf("isActionSupported").size(), 10u);
    EXPECT_TRUE(device.CallsOf("openActionExt").empty());
    EXPECT_EQ(Notices(), Strings(10, kNotSupported));
}

TEST_F(DemoSceneTest, WebAddressIsOpenedWithoutAskingFirst) {
    // With no type supported, 101 must still be sent. The array is spelled out because empty
    // braces would not give one.
    Configure({{"actionTypes", json::array()}});
    Click("OpenWebUrl");
    EXPECT_TRUE(device.CallsOf("isActionSupported").empty());
    EXPECT_EQ(Requests("openActionExt").size(), 1u);
    EXPECT_TRUE(Notices().empty());
}

TEST_F(DemoSceneTest, QueriesShowTheirAnswerOrTheirFixedText) {
    Configure({{"sdkType", 2}, {"adSupported", true}, {"dispatchSync", {{"testExtApi", "{\"ok\":1}"}}}});
    Click("GetSdkType");
    Click("AdIsSupported");
    Click("GetAppConfig");
    Click("DispatchSync");
    Click("AdGetPlatform");
    // A second configuration in the same test shows that the buttons ask the native SDK on each
    // click: the type goes from 2 to 0 and advert support from yes to no. Notices of the first
    // round are kept, so the list below covers both.
    Configure({{"sdkType", 0}, {"adSupported", false}});
    Click("GetSdkType");
    Click("AdIsSupported");
    // Only the SDK type and advert support appear with their values. The DispatchSync notice names
    // the API but not the configured answer, and the other two are fixed texts.
    EXPECT_EQ(Notices(), (Strings{"当前sdkType为：2", "是否支持广告：支持", "Ludra 收到原生回调：获取 App 配置成功",
                                  "Ludra 收到原生回调：调用扩展方法成功：testExtApi",
                                  "Ludra 收到原生回调：获取广告平台", "当前sdkType为：0", "是否支持广告：不支持"}));
    EXPECT_EQ(Requests("dispatchSync"), (std::vector<json>{{{"extData", nullptr}, {"apiName", "testExtApi"}}}));
}

TEST_F(DemoSceneTest, AdvertsAreRequestedWithoutAskingForSupport) {
    Configure({{"adSupported", false}});
    for (const char* button : {"AdInit", "AdPreload", "AdShow", "AdReportEvent", "AdSetPersonalized"}) Click(button);
    EXPECT_TRUE(device.CallsOf("isAdSupported").empty());
    EXPECT_EQ(device.CallsOf("showAd").size(), 1u);
}

TEST_F(DemoSceneTest, CallbacksArriveAsNoticesOnTheUserInterfaceThread) {
    // Makes the preload fail while showAd keeps its normal course. That single request leads to
    // three notices: shown, completed and then failed with -303.
    Configure({{"failures", {{"preloadAd", {{"code", "-301"}, {"msg", "no config"}}}}}});
    Click("Init");
    Click("Login");
    player.StepFrame();
    Click("AdPreload");
    Click("AdShow");
    // Four notices are still due at this point, one from the preload and three from the show.
    for (int i = 0; i < 4; ++i) player.StepFrame();
    EXPECT_EQ(Notices(), (Strings{"Ludra 收到原生回调：初始化成功", "Ludra 收到原生回调：登录成功",
                                  "Ludra 收到原生回调：广告预加载失败", "Ludra 收到原生回调：广告已展示",
                                  "Ludra 收到原生回调：广告播放完成",
                                  "Ludra 收到原生回调：广告播放失败\n错误码：-303 (关闭/跳过广告)"}));
    for (const auto& notice : engine::AndroidNoticeClass::Shown())
        EXPECT_EQ(notice.duration, engine::AndroidNoticeClass::LengthShort);
}

TEST_F(DemoSceneTest, ButtonsOfADestroyedHandlerDoNothing) {
    handler->Object().DestroyNow();
    // The log still holds the registration made when the handler started; without clearing it, the
    // check for no calls would fail. The button can still be clicked because it belongs to the
    // panel, not to the destroyed object.
    device.ClearLog();
    Click("Init");
    EXPECT_TRUE(device.Calls().empty());
}

}  // namespace
