/*
 * Checks what the overseas operations send to the native SDK and what they return at once. The
 * static calls of PellSDKHWExt take a facade, and a simulated native SDK receives the requests,
 * which the tests read back by activity method name. Plain operations run from one table of calls
 * and expected requests. Payments, role reports, shares and events have their own tests, because
 * they start from a record of the caller, which some change and others copy from. The same table
 * runs again on a facade without a bridge, where nothing may be sent or logged.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/android/sim/PublisherNativeSdk.h"
#include "../PellSDKTestAccess.h"
#include "../PellSdkFixture.h"
#include "sdk/Android/HWExt/PellSDKHWExt.h"

using namespace pellsdk;
using namespace pellsdkHWExt;
using engine::LogLevel;
using engine::PublisherNativeSdk;
using engine::json::Text;
using Json = nlohmann::ordered_json;

namespace {

// Gives each test a facade on a native SDK without configured answers. A test that needs answers
// calls UseNativeSdk again with its own configuration.
class HWExtRequestTest : public pellsdktest::PellSdkFixture {
protected:
    void SetUp() override { UseNativeSdk(Json::object()); }

    // Both logs are emptied last because making a facade writes a start-up line, and the tests
    // count calls and log lines exactly. On a second call the new facade is made before the
    // assignment destroys the old one.
    void UseNativeSdk(const nlohmann::json& config) {
        PublisherNativeSdk::Install(config);
        sdk = PellSDKTestAccess::MakeAndroid();
        device.ClearLog();
        log.Clear();
    }

    // The one request that this activity method received, as written.
    static std::string OnlyRequest(const char* method) {
        // EXPECT does not stop the function, so the empty case must be answered below: back() on
        // an empty vector is undefined. With several requests the check fails and the last text is
        // returned.
        const auto texts = PublisherNativeSdk::RequestTexts(method);
        EXPECT_EQ(texts.size(), 1u) << method;
        return texts.empty() ? std::string() : texts.back();
    }
    // Json is the ordered variant, so parsing keeps the members as written and comparing two
    // objects also compares their order.
    static Json Sent(const char* method) { return Json::parse(OnlyRequest(method)); }
    // A payload member of a request, read back as JSON.
    static Json Payload(const Json& request, const char* member) {
        // The payload is a string that itself holds JSON, hence the second parse. A missing member
        // or one that is not a string throws and fails the test.
        return Json::parse(request.at(member).get<std::string>());
    }

    std::unique_ptr<PellSDK> sdk;
};

// An absent text becomes JSON null, which a request keeps apart from the empty string.
Json TextOrNull(const Text& text) { return text ? Json(*text) : Json(nullptr); }

// For an action the payload travels in data and extData stays null; DispatchRequest below puts it
// in extData instead. The members stand in the order in which they are expected in the request.
Json ActionRequest(int type, const Text& data = std::nullopt) {
    return {{"extData", nullptr}, {"type", type}, {"data", TextOrNull(data)}};
}

Json DispatchRequest(const char* apiName, const Text& payload = std::nullopt) {
    return {{"extData", TextOrNull(payload)}, {"apiName", apiName}};
}

// The call takes the facade as an argument so that the same row can run on a working facade and on
// one without a bridge.
struct OperationCase {
    const char* name;
    std::function<void(PellSDK&)> call;
    const char* method;
    Json request;  // the whole request, members in order
};

void PrintTo(const OperationCase& c, std::ostream* os) { *os << c.name; }

// Inside a payload, flags and enum values are written as decimal strings: openInBrowser false
// gives "0" and Polish gives "19". An absent text is written there as "", whereas an operation
// without any payload sends null. The purchase kind is passed on as it is here, so an unset
// HWIAPType gives "0"; HWPay treats that value differently.
const OperationCase kOperations[] = {
    {"GetInitResult", [](PellSDK& s) { PellSDKHWExt::GetInitResult(s); }, "init",
     Json{{"extData", nullptr}, {"appId", nullptr}}},
    {"AutoLogin", [](PellSDK& s) { PellSDKHWExt::AutoLogin(s); }, "login", Json{{"extData", nullptr}}},
    {"Logout", [](PellSDK& s) { PellSDKHWExt::Logout(s); }, "logout", Json{{"extData", nullptr}}},
    {"SetChangeAccountCallback", [](PellSDK& s) { PellSDKHWExt::SetChangeAccountCallback(s); }, "switchAccount",
     Json{{"extData", nullptr}}},
    {"ExitGame", [](PellSDK& s) { PellSDKHWExt::ExitGame(s); }, "exitGame", Json{{"extData", nullptr}}},

    {"OpenUrl", [](PellSDK& s) { PellSDKHWExt::OpenUrl(s, "https://a.example/p?q=1&r=2", false); }, "openActionExt",
     ActionRequest(101, R"({"url":"https://a.example/p?q=1&r=2","openInBrowser":"0"})")},
    {"OpenUrlWithoutAddress", [](PellSDK& s) { PellSDKHWExt::OpenUrl(s, std::nullopt, true); }, "openActionExt",
     ActionRequest(101, R"({"url":"","openInBrowser":"1"})")},
    {"OpenUserCenter", [](PellSDK& s) { PellSDKHWExt::OpenUserCenter(s); }, "openActionExt", ActionRequest(103)},
    {"OpenFAQ", [](PellSDK& s) { PellSDKHWExt::OpenFAQ(s); }, "openActionExt", ActionRequest(201)},
    {"OpenOfflineFAQ", [](PellSDK& s) { PellSDKHWExt::OpenOfflineFAQ(s); }, "openActionExt", ActionRequest(202)},
    {"OpenNaverLounge", [](PellSDK& s) { PellSDKHWExt::OpenNaverLounge(s); }, "openActionExt", ActionRequest(203)},
    {"OpenGameHelper", [](PellSDK& s) { PellSDKHWExt::OpenGameHelper(s); }, "openActionExt", ActionRequest(204)},
    {"OpenFacebookPage", [](PellSDK& s) { PellSDKHWExt::OpenFacebookPage(s, "1029", "官方\"主页\""); },
     "openActionExt", ActionRequest(205, R"({"pageId":"1029","pageName":"官方\"主页\""})")},
    {"OpenLoginView", [](PellSDK& s) { PellSDKHWExt::OpenLoginView(s); }, "openActionExt", ActionRequest(206)},

    {"SdkHasLogin", [](PellSDK& s) { PellSDKHWExt::SdkHasLogin(s); }, "dispatchSync",
     DispatchRequest("sdkHasLogin")},
    {"GetAdChannelData", [](PellSDK& s) { PellSDKHWExt::GetAdChannelData(s); }, "dispatchSync",
     DispatchRequest("getAdChannelData")},
    // Ids are joined as they are: no blank added, nothing trimmed, an absent id empty.
    {"GetInAppSkuDetail",
     [](PellSDK& s) {
         // Four ids give three commas: the absent second id leaves two commas side by side, and
         // the blanks around vip stay. The quote in the last id gets its backslash from the JSON
         // writing, not from the joining.
         PellSDKHWExt::GetInAppSkuDetail(s, HWIAPType::InAppSubscription, {"gem_60", std::nullopt, " vip ", "a\"b"});
     },
     "dispatchASync",
     DispatchRequest("getInAppSkuDetail", R"({"purchaseType":"2","productIDs":"gem_60,, vip ,a\"b"})")},
    {"GetInAppSkuDetailWithoutIdsOrKind", [](PellSDK& s) { PellSDKHWExt::GetInAppSkuDetail(s, HWIAPType{}, {}); },
     "dispatchASync", DispatchRequest("getInAppSkuDetail", R"({"purchaseType":"0","productIDs":""})")},
    {"SetBindAccountCallback", [](PellSDK& s) { PellSDKHWExt::SetBindAccountCallback(s); }, "dispatchASync",
     DispatchRequest("setAccountBindCallback")},
    {"GetFacebookInGameFriendInfo", [](PellSDK& s) { PellSDKHWExt::GetFacebookInGameFriendInfo(s); },
     "dispatchASync", DispatchRequest("getFBInGameFriendInfo")},
    {"InviteFacebookFriends",
     [](PellSDK& s) { PellSDKHWExt::InviteFacebookFriends(s, "say \"hi\"", "C:\\games\n\tok"); }, "dispatchASync",
     DispatchRequest("inviteFBFriend", R"({"title":"say \"hi\"","message":"C:\\games\n\tok"})")},
    {"InviteFacebookFriendsWithoutTexts",
     [](PellSDK& s) { PellSDKHWExt::InviteFacebookFriends(s, std::nullopt, std::nullopt); }, "dispatchASync",
     DispatchRequest("inviteFBFriend", R"({"title":"","message":""})")},
    {"SetGetAdChannelDataCallback", [](PellSDK& s) { PellSDKHWExt::SetGetAdChannelDataCallback(s); },
     "dispatchASync", DispatchRequest("setAdChannelDataCallback")},
    {"SetSDKLanguage", [](PellSDK& s) { PellSDKHWExt::SetSDKLanguage(s, HWSDKLanguageType::Polish); },
     "dispatchASync", DispatchRequest("setLocalLanguage", R"({"languageType":"19"})")},
    {"SetSDKLanguageAuto", [](PellSDK& s) { PellSDKHWExt::SetSDKLanguage(s, HWSDKLanguageType::Auto); },
     "dispatchASync", DispatchRequest("setLocalLanguage", R"({"languageType":"0"})")},
    {"SetInGameButtonInfoUpdateCallback", [](PellSDK& s) { PellSDKHWExt::SetInGameButtonInfoUpdateCallback(s); },
     "dispatchASync", DispatchRequest("setGetButtonListCallback")},
    {"GetFirebaseToken", [](PellSDK& s) { PellSDKHWExt::GetFirebaseToken(s); }, "dispatchASync",
     DispatchRequest("getFirebaseToken")},
    {"BindThirdPlatform", [](PellSDK& s) { PellSDKHWExt::BindThirdPlatform(s, HWUserType::Guest); },
     "dispatchASync", DispatchRequest("bindPlatform", R"({"userType":"2"})")},
    {"LoginViaThirdPlatform", [](PellSDK& s) { PellSDKHWExt::LoginViaThirdPlatform(s, HWUserType::VK); },
     "dispatchASync", DispatchRequest("loginPlatform", R"({"userType":"11"})")},
    {"LoginViaFacebook", [](PellSDK& s) { PellSDKHWExt::LoginViaFacebook(s); }, "dispatchASync",
     DispatchRequest("loginPlatform", R"({"userType":"3"})")},
    {"LoginViaApple", [](PellSDK& s) { PellSDKHWExt::LoginViaApple(s); }, "dispatchASync",
     DispatchRequest("loginPlatform", R"({"userType":"12"})")},
    {"LoginViaGoogle", [](PellSDK& s) { PellSDKHWExt::LoginViaGoogle(s); }, "dispatchASync",
     DispatchRequest("loginPlatform", R"({"userType":"4"})")},
    {"ChangeAppIcon", [](PellSDK& s) { PellSDKHWExt::ChangeAppIcon(s, "icon_新春"); }, "dispatchASync",
     DispatchRequest("setAlternateIcon", R"({"iconName":"icon_新春"})")},
    {"LogoutWithUserType", [](PellSDK& s) { PellSDKHWExt::LogoutWithUserType(s, HWUserType::Line); },
     "dispatchASync", DispatchRequest("logoutWithType", R"({"userType":"8"})")},
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in testing::Test a second
// time beside the fixture's own.
class OperationTest : public HWExtRequestTest, public ::testing::WithParamInterface<OperationCase> {};

TEST_P(OperationTest, SendsOneRequestWithItsPayload) {
    GetParam().call(*sdk);
    // Counts every device call and not just requests, so an extra lookup before the request would
    // fail here too.
    ASSERT_EQ(device.Calls().size(), 1u);
    const Json request = Sent(GetParam().method);
    EXPECT_EQ(request, GetParam().request) << request.dump();
    // A payload is one line of compact JSON whose values are all strings.
    for (const char* member : {"extData", "data"}) {
        // The presence check must come first: operator[] on a const object requires the member to
        // exist, and a dispatch request has no data member. Null payloads are skipped as well.
        if (!request.contains(member) || !request[member].is_string()) continue;
        const std::string payload = request[member].get<std::string>();
        const Json parsed = Json::parse(payload);
        // Writing the parsed value again yields the compact form, so a blank or line break between
        // members of the payload would make the two texts differ.
        EXPECT_EQ(parsed.dump(), payload) << "not the compact one-line form";
        // A payload such as {"purchaseType":2} would fail here, because the number is not in
        // quotes.
        for (const auto& [name, value] : parsed.items()) EXPECT_TRUE(value.is_string()) << name;
    }
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

// The row names become parts of test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Operations, OperationTest, ::testing::ValuesIn(kOperations),
                         [](const auto& info) { return std::string(info.param.name); });

// Compares raw text, which the table test cannot do after parsing. The outer request is indented
// by two blanks and the payload is an escaped string inside it, so a reader has to parse twice to
// reach the language number.
TEST_F(HWExtRequestTest, PayloadTravelsAsAStringInsideTheIndentedRequest) {
    PellSDKHWExt::SetSDKLanguage(*sdk, HWSDKLanguageType::English);
    EXPECT_EQ(OnlyRequest("dispatchASync"),
              "{\n  \"extData\": \"{\\\"languageType\\\":\\\"2\\\"}\",\n  \"apiName\": \"setLocalLanguage\"\n}");
}

// The order takes productId, serverId, roleId, roleName, roleLevel and cpOrderId from the caller,
// and the seven store details go into its extData. The remaining fields keep the defaults of a new
// order. Every one of those is set here to something else, so a field copied by mistake shows up:
// radio 20 against 10, money 6 against 0.0, gameCoin 60 against -1.
TEST_F(HWExtRequestTest, HWPaySendsAFreshOrderWithTheStoreDetailsAsPayload) {
    auto pay = std::make_shared<PellSDKHWPayInfo>();
    pay->productId = "gem_60";
    pay->productName = "60 gems";
    pay->serverId = "s7";
    pay->serverName = "七区";
    pay->roleId = "r1";
    pay->roleName = "Ann \"the\" \\Brave";
    pay->roleType = "mage";
    pay->roleLevel = 33;
    pay->roleBronLevel = "2";
    pay->partyName = "guild";
    pay->cpOrderId = "cp-9";
    pay->orderTime = "1700000000000";
    pay->sign = "sig";
    pay->radio = 20;
    pay->money = 6;
    pay->gameCoin = 60;
    pay->subscription = true;
    pay->extData = "caller's";
    pay->localPurchase = true;
    pay->purchaseType = HWIAPType::InAppSubscription;
    pay->productDesc = "desc";
    pay->cpProductId = "cp_gem";
    pay->tagCurrency = "USD";
    pay->tagMoney = "0.99";
    pay->remark = "r";

    PellSDKHWExt::HWPay(*sdk, pay);

    // The whole text is compared because parsing would hide the indentation and the decimal part
    // of 0.0, which equals 0 as a JSON number.
    EXPECT_EQ(OnlyRequest("pay"),
              "{\n"
              "  \"extData\": \"{\\\"localPurchase\\\":\\\"1\\\",\\\"purchaseType\\\":\\\"2\\\",\\\"productDesc\\\":"
              "\\\"desc\\\",\\\"cpProductId\\\":\\\"cp_gem\\\",\\\"tagCurrency\\\":\\\"USD\\\",\\\"tagMoney\\\":"
              "\\\"0.99\\\",\\\"remark\\\":\\\"r\\\"}\",\n"
              "  \"productId\": \"gem_60\",\n"
              "  \"productName\": null,\n"
              "  \"serverId\": \"s7\",\n"
              "  \"serverName\": null,\n"
              "  \"roleId\": \"r1\",\n"
              "  \"roleName\": \"Ann \\\"the\\\" \\\\Brave\",\n"
              "  \"roleType\": \"\",\n"
              "  \"roleLevel\": 33,\n"
              "  \"roleBronLevel\": \"\",\n"
              "  \"roleLevelMTime\": null,\n"
              "  \"partyName\": null,\n"
              "  \"cpOrderId\": \"cp-9\",\n"
              "  \"orderTime\": null,\n"
              "  \"sign\": null,\n"
              "  \"radio\": 10,\n"
              "  \"money\": 0.0,\n"
              "  \"gameCoin\": -1,\n"
              "  \"subscription\": false\n"
              "}");
    // The store details were written to the new order, so the caller's own extData must still be
    // there after the call.
    EXPECT_EQ(*pay->extData, "caller's");
}

// Pairs the kind set in the record with the text expected in the order's payload.
struct PurchaseKindCase {
    HWIAPType kind;
    const char* written;
};

TEST_F(HWExtRequestTest, HWPayOfAnEmptyRecordSendsEmptyTextsLevelZeroAndKindOne) {
    // Only a subscription is written as "2". The unset kind and the undeclared value 7 both fall
    // back to "1", the same as a purchase.
    const PurchaseKindCase kinds[] = {
        {HWIAPType{}, "1"}, {HWIAPType::InAppPurchase, "1"}, {HWIAPType::InAppSubscription, "2"},
        {static_cast<HWIAPType>(7), "1"}};
    for (const auto& [kind, written] : kinds) {
        // Sent expects exactly one request for the method, and each pass of this loop sends one.
        device.ClearLog();
        auto pay = std::make_shared<PellSDKHWPayInfo>();
        // A negative level is raised to zero in the order, while the level 33 of the test above
        // goes through unchanged.
        pay->roleLevel = -5;
        pay->purchaseType = kind;
        PellSDKHWExt::HWPay(*sdk, pay);

        const Json order = Sent("pay");
        // These are the texts copied from the caller; absent ones arrive as "" and not as null.
        for (const char* copied : {"productId", "serverId", "roleId", "roleName", "cpOrderId"})
            EXPECT_EQ(order[copied], "") << copied;
        EXPECT_EQ(order["roleLevel"], 0);
        EXPECT_EQ(Payload(order, "extData"),
                  (Json{{"localPurchase", "0"}, {"purchaseType", written}, {"productDesc", ""}, {"cpProductId", ""},
                        {"tagCurrency", ""}, {"tagMoney", ""}, {"remark", ""}}));
    }
}

// Unlike HWPay, the role reports write into the caller's record before sending it. Both set
// dataType, but creating a role leaves extData alone while entering a server replaces it, so a
// caller that reuses the record loses its earlier extData.
TEST_F(HWExtRequestTest, RoleReportsChangeTheCallersRecordAndSendItWhole) {
    auto role = std::make_shared<PellSDKHWRoleInfo>();
    role->roleName = "名\"字\\";
    role->roleDiamonds = 250;
    role->castleLevel = -3;
    role->extData = "kept";
    PellSDKHWExt::ReportCreateRole(*sdk, role);
    EXPECT_EQ(role->dataType, 1000);
    EXPECT_EQ(role->extData, Text("kept"));

    PellSDKHWExt::ReportEnterServer(*sdk, role);
    EXPECT_EQ(role->dataType, 1002);
    // Both numbers become strings and the minus sign is kept: -3 gives "-3", with no lower limit
    // of the kind applied to the level in a payment.
    EXPECT_EQ(role->extData, Text(R"({"roleDiamonds":"250","castleLevel":"-3"})"));

    // The texts come in call order. The first still says 1000 and "kept" although the record was
    // changed afterwards, so a request is written during its call.
    const auto texts = PublisherNativeSdk::RequestTexts("reportRoleInfo");
    ASSERT_EQ(texts.size(), 2u);
    const Json created = Json::parse(texts[0]);
    const Json entered = Json::parse(texts[1]);
    EXPECT_EQ(created.size(), 17u);  // 14 role fields, extData and the two overseas fields
    EXPECT_EQ(created["dataType"], 1000);
    EXPECT_EQ(created["extData"], "kept");
    EXPECT_EQ(created["roleName"], "名\"字\\");
    EXPECT_EQ(entered["dataType"], 1002);
    // The two overseas fields are sent twice: as numbers in the request itself and as strings in
    // its extData.
    EXPECT_EQ(entered["roleDiamonds"], 250);
    EXPECT_EQ(entered["castleLevel"], -3);
    EXPECT_EQ(Payload(entered, "extData"), (Json{{"roleDiamonds", "250"}, {"castleLevel", "-3"}}));
}

// HWShare rebuilds the extData of the caller's record on each call. A simple share writes just the
// flag there, even when the achievement and role fields are filled; otherwise those fields follow
// the flag.
TEST_F(HWExtRequestTest, HWShareWritesOnlyTheFlagForASimpleShare) {
    auto share = std::make_shared<PellSDKHWShareInfo>();
    share->shareType = PellSDKShareType::SHARE_TYPE_LINK;
    share->achievementId = "ach";
    share->serverId = "s1";
    share->roleName = "Bo \"B\"";
    share->extData = "old";

    share->isSimplyShare = true;
    PellSDKHWExt::HWShare(*sdk, share);
    EXPECT_EQ(share->extData, Text(R"({"isSimplyShare":"1"})"));

    // The same record is used again to show that the second extData replaces the first and is not
    // added to it.
    share->isSimplyShare = false;
    PellSDKHWExt::HWShare(*sdk, share);
    EXPECT_EQ(share->extData,
              Text(R"({"isSimplyShare":"0","achievementId":"ach","serverId":"s1","roleId":"","roleName":"Bo \"B\""})"));

    const auto texts = PublisherNativeSdk::RequestTexts("share");
    ASSERT_EQ(texts.size(), 2u);
    const Json sent = Json::parse(texts[1]);
    EXPECT_EQ(sent["shareType"], 2);
    EXPECT_EQ(sent["isSimplyShare"], false);
    EXPECT_EQ(sent["achievementId"], "ach");
    // The same absent roleId is null as a member of the request but "" inside extData, so the two
    // places must not be compared directly.
    EXPECT_EQ(sent["roleId"], nullptr);
    EXPECT_EQ(Json::parse(texts[0])["extData"], R"({"isSimplyShare":"1"})");
}

// The caller's event is not sent. A new event goes out in which eventData alone is filled, built
// from eventType, eventName and eventValue; the eventId and extData set here are left behind.
TEST_F(HWExtRequestTest, HWReportEventSendsAFreshEventWithOnlyItsData) {
    auto event = std::make_shared<PellSDKHWReportEventInfo>();
    event->eventId = "5001";
    // The overseas record declares its own eventName, which hides the one of its base type, so the
    // cast is needed to reach the base field. The two hold different texts to show which one is
    // read: the own one.
    static_cast<PellSDKReportEventInfo&>(*event).eventName = "base name";
    event->eventName = "own \"name\"";
    event->eventType = "level";
    event->eventValue = "C:\\v";
    event->extData = "x";
    PellSDKHWExt::HWReportEvent(*sdk, event);

    EXPECT_EQ(Sent("reportEvent"),
              (Json{{"extData", nullptr},
                    {"eventId", nullptr},
                    {"eventName", nullptr},
                    {"eventTime", nullptr},
                    {"eventData", R"({"eventType":"level","eventName":"own \"name\"","eventValue":"C:\\v"})"},
                    {"eventDescribe", nullptr}}));
}

TEST_F(HWExtRequestTest, OverseasEventRecordWritesItsOwnEventNameOnce) {
    PellSDKHWReportEventInfo event;
    static_cast<PellSDKReportEventInfo&>(event).eventName = "hidden";
    event.eventName = "own";
    // Written through the base type, the record still gives its own fields. A plain event has six
    // members; eventType and eventValue make eight, and the own eventName takes the place of the
    // hidden one.
    const Json written = Json::parse(static_cast<const PellSDKBaseInfo&>(event).ToRequestJson());
    EXPECT_EQ(written.size(), 8u);
    EXPECT_EQ(written["eventName"], "own");
}

// The answer is a JSON value and not a string so that null can be among the cases.
struct SyncAnswerCase {
    nlohmann::json answer;
    bool hasLogin;
};

// The answer is compared as exact text. Blanks are not trimmed, so " 1" and "1 " mean no login, as
// do "true", an empty answer and null.
TEST_F(HWExtRequestTest, SdkHasLoginOnlyForTheAnswerOne) {
    const SyncAnswerCase answers[] = {{"1", true},    {"true", false}, {" 1", false}, {"1 ", false},
                                      {"", false},    {"0", false},    {nullptr, false}};
    for (const auto& [answer, hasLogin] : answers) {
        UseNativeSdk({{"dispatchSync", {{"sdkHasLogin", answer}}}});
        EXPECT_EQ(PellSDKHWExt::SdkHasLogin(*sdk), hasLogin) << answer.dump();
    }
}

// The outer blank and the final line break must survive, since the answer is handed on as text and
// not parsed. A null answer becomes an absent text.
TEST_F(HWExtRequestTest, GetAdChannelDataReturnsTheAnswerUnchanged) {
    UseNativeSdk({{"dispatchSync", {{"getAdChannelData", " {\"media\":\"fb\"}\n"}}}});
    EXPECT_EQ(PellSDKHWExt::GetAdChannelData(*sdk), Text(" {\"media\":\"fb\"}\n"));
    UseNativeSdk({{"dispatchSync", {{"getAdChannelData", nullptr}}}});
    EXPECT_EQ(PellSDKHWExt::GetAdChannelData(*sdk), std::nullopt);
}

// Each refusal happens before the device is touched and leaves one error line, in call order. Both
// role reports share the same message, which is why it appears twice.
TEST_F(HWExtRequestTest, NullCallerRecordsAreRefusedByTheFacade) {
    PellSDKHWExt::HWPay(*sdk, nullptr);
    PellSDKHWExt::ReportCreateRole(*sdk, nullptr);
    PellSDKHWExt::ReportEnterServer(*sdk, nullptr);
    PellSDKHWExt::HWShare(*sdk, nullptr);
    PellSDKHWExt::HWReportEvent(*sdk, nullptr);
    EXPECT_TRUE(device.Calls().empty());
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"调用支付失败，订单信息为空", "调用【上报游戏行为】失败，info为空",
                                        "调用【上报游戏行为】失败，info为空", "调用分享失败，分享信息为空",
                                        "调用【上报自定义埋点事件】失败，info为空"}));
}

// Real records are passed, not null ones, so that the refusal of null records plays no part. The
// two calls with a result must still return something: false and an absent text.
TEST_F(HWExtRequestTest, WithoutABridgeNothingIsSentOrLogged) {
    auto bare = PellSDKTestAccess::MakeWithoutBridge();
    log.Clear();
    for (const auto& operation : kOperations) operation.call(*bare);
    PellSDKHWExt::HWPay(*bare, std::make_shared<PellSDKHWPayInfo>());
    PellSDKHWExt::ReportEnterServer(*bare, std::make_shared<PellSDKHWRoleInfo>());
    PellSDKHWExt::HWShare(*bare, std::make_shared<PellSDKHWShareInfo>());
    PellSDKHWExt::HWReportEvent(*bare, std::make_shared<PellSDKHWReportEventInfo>());
    EXPECT_FALSE(PellSDKHWExt::SdkHasLogin(*bare));
    EXPECT_EQ(PellSDKHWExt::GetAdChannelData(*bare), std::nullopt);
    EXPECT_TRUE(device.Calls().empty());
    EXPECT_TRUE(log.AllTexts().empty());
}

}  // namespace
