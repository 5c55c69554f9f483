/*
 * Drives the PellSDK facade against a simulated native SDK whose answers are set by a JSON device
 * profile. A request goes down through the facade at once, and its answer comes back as a callback
 * on the registered scene object when the player steps a later frame. Each test therefore loads a
 * profile, registers a listener, makes requests and then compares the callbacks frame by frame.
 * Queries are different: they return their value directly and need neither a listener nor a frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/android/sim/PublisherNativeSdk.h"
#include "PellSDKTestAccess.h"
#include "PellSdkFixture.h"
#include "sdk/Android/PellSDK.h"

using namespace pellsdk;
using engine::PublisherNativeSdk;
using Strings = std::vector<std::string>;

namespace {

class NativeSdkRoundTripTest : public pellsdktest::PellSdkFixture {
protected:
    // Loads the device profile with this native SDK configuration and installs the SDK.
    void UseProfile(const nlohmann::json& publisherSdk) {
        // The inner braces form one name and value pair, which the JSON library turns into an
        // object with a single member. The facade is made last because making it also sets up the
        // Android bridge, and by then both the profile and the native SDK are in place.
        engine::Device::LoadProfile({{PublisherNativeSdk::ProfileMember, publisherSdk}});
        PublisherNativeSdk::Install();
        sdk = PellSDKTestAccess::MakeAndroid();
    }
    // The callbacks that arrive in the next frame.
    Strings NextFrame() {
        // Cleared first, so the result holds this step's callbacks alone. Whatever arrived earlier
        // is dropped, which is why tests check for an empty list before calling this. It watches
        // only the fixture's own listener.
        listener.calls.clear();
        player.StepFrame();
        return listener.calls;
    }

    // Exists before the test body runs, but receives answers only once SetListener has registered
    // it.
    pellsdktest::RecordingListener& listener = MakeListener("PqAdObj");
    // Null until UseProfile has run, so each test must call that first.
    std::unique_ptr<PellSDK> sdk;
};

TEST_F(NativeSdkRoundTripTest, AnswersArriveInLaterFramesOnTheRegisteredObject) {
    UseProfile({{"account", {{"token", "tk-1"}, {"puid", "p-9"}, {"uid", "u-3"}, {"uname", "玩家"}}},
                {"payOrderId", "PO-2027"}});
    sdk->SetListener(&listener);

    auto init = std::make_shared<PellSDKInitInfo>();
    init->appId = "1234";
    sdk->Init(init);
    // The request is on record as soon as Init returns, before any frame. The match is exact:
    // two-space indentation, with the unset extData written as null.
    EXPECT_EQ(PublisherNativeSdk::RequestTexts("init"),
              Strings{"{\n  \"extData\": null,\n  \"appId\": \"1234\"\n}"});
    EXPECT_TRUE(listener.calls.empty());
    EXPECT_EQ(NextFrame(), Strings{"OnInitSuccess {\"extData\":null}"});

    sdk->Login(std::make_shared<PellSDKLoginInfo>());
    EXPECT_EQ(NextFrame(),
              Strings{"OnLoginSuccess {\"extData\":null,\"token\":\"tk-1\",\"puid\":\"p-9\",\"uid\":\"u-3\","
                      "\"uname\":\"玩家\"}"});

    auto order = std::make_shared<PellSDKPayInfo>();
    // The amount does not show in the answer, whose order id comes from payOrderId in the profile.
    order->money = 6;
    sdk->Pay(order);
    EXPECT_EQ(NextFrame(), Strings{"OnPaySuccess {\"extData\":null,\"platformOrderID\":\"PO-2027\"}"});

    auto ad = std::make_shared<PellSDKAdShowInfo>();
    ad->mediaExtra = "scene_7";
    ad->zoneId = 3;
    sdk->ShowAd(ad);
    // One ad request is answered over three frames: shown, completed, then a fail callback with
    // -303 although the profile sets no failure. The mediaExtra of the request comes back in the
    // second answer. The fourth frame proves the sequence has ended.
    EXPECT_EQ(NextFrame(), Strings{"OnAdShow {\"extData\":null}"});
    EXPECT_EQ(NextFrame(), Strings{"OnAdComplete {\"extData\":null,\"mediaExtra\":\"scene_7\"}"});
    EXPECT_EQ(NextFrame(), Strings{"OnAdShowFail {\"extData\":null,\"code\":\"-303\",\"msg\":\"ad closed\"}"});
    EXPECT_EQ(NextFrame(), Strings{});
}

TEST_F(NativeSdkRoundTripTest, AnswersGoToTheLastRegisteredName) {
    UseProfile(nlohmann::json::object());
    auto& other = MakeListener("Other");
    sdk->SetListener(&listener);
    sdk->SetListener(&other);
    // A null request is still sent and answered.
    sdk->Init(nullptr);
    // Stepped by hand, since NextFrame would return the calls of the first listener and not those
    // of the other.
    player.StepFrame();
    EXPECT_TRUE(listener.calls.empty());
    EXPECT_EQ(other.calls, Strings{"OnInitSuccess {\"extData\":null}"});
}

struct AnswerCase {
    const char* name;
    nlohmann::json profile;
    // Gets the facade as an argument because the table is built before any test has made one.
    std::function<void(PellSDK&)> request;
    Strings expected;  // the callbacks of the next frame
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

// Sets only the name, so extData and the other members keep their defaults.
std::shared_ptr<PellSDKDispatchInfo> Dispatch(const char* apiName) {
    auto info = std::make_shared<PellSDKDispatchInfo>();
    info->apiName = apiName;
    return info;
}

std::shared_ptr<PellSDKActionInfo> Action(int type) {
    auto info = std::make_shared<PellSDKActionInfo>();
    info->type = type;
    return info;
}

// Has to stand above the table that copies it, as objects in one source file are initialised from
// top to bottom. The code is a number here, yet the callback delivers it as the text "1001".
const nlohmann::json kFailLogin = {{"failures", {{"login", {{"code", 1001}, {"msg", "登录失败"}}}}}};

// Failures are keyed by request name, and a request listed there gets its fail callback instead of
// success. An asynchronous dispatch has no fail callback: it reports status 0 and carries code and
// msg as escaped JSON inside returnData. A failed action also returns the type asked for, 103. For
// an account switch the switchAccount member wins over account, giving uid "2" and not "1".
const AnswerCase kAnswers[] = {
    {"LoginFailure", kFailLogin, [](PellSDK& s) { s.Login(nullptr); },
     {"OnLoginFail {\"extData\":null,\"code\":\"1001\",\"msg\":\"登录失败\"}"}},
    {"InitFailure", {{"failures", {{"init", {{"code", "-1"}, {"msg", "no"}}}}}}, [](PellSDK& s) { s.Init(nullptr); },
     {"OnInitFail {\"extData\":null,\"code\":\"-1\",\"msg\":\"no\"}"}},
    {"PayFailure", {{"failures", {{"pay", {{"code", "2"}, {"msg", "cancelled"}}}}}},
     [](PellSDK& s) { s.Pay(std::make_shared<PellSDKPayInfo>()); },
     {"OnPayFail {\"extData\":null,\"code\":\"2\",\"msg\":\"cancelled\"}"}},
    {"ShowAdFailure", {{"failures", {{"showAd", {{"code", -302}, {"msg", "video"}}}}}},
     [](PellSDK& s) { s.ShowAd(std::make_shared<PellSDKAdShowInfo>()); },
     {"OnAdShowFail {\"extData\":null,\"code\":\"-302\",\"msg\":\"video\"}"}},
    {"SwitchAccount", {{"account", {{"uid", "1"}}}, {"switchAccount", {{"uid", "2"}}}},
     [](PellSDK& s) { s.SwitchAccount(std::make_shared<PellSDKSwitchAccountInfo>()); },
     {"OnChangeAccountSuccess {\"extData\":null,\"token\":null,\"puid\":null,\"uid\":\"2\",\"uname\":null}"}},
    {"Logout", nlohmann::json::object(), [](PellSDK& s) { s.Logout(nullptr); },
     {"OnLogoutSuccess {\"extData\":null,\"token\":null,\"puid\":null,\"uid\":null,\"uname\":null}"}},
    {"Action", nlohmann::json::object(), [](PellSDK& s) { s.OpenActionExt(Action(112)); },
     {"OnActionSuccess {\"extData\":null,\"type\":112}"}},
    {"ActionFailure", {{"failures", {{"openActionExt", {{"code", "-9"}, {"msg", "no"}}}}}},
     [](PellSDK& s) { s.OpenActionExt(Action(103)); },
     {"OnActionFail {\"extData\":null,\"code\":\"-9\",\"msg\":\"no\",\"type\":103}"}},
    {"ShareCancelled", {{"shareCancel", true}}, [](PellSDK& s) { s.Share(std::make_shared<PellSDKShareInfo>()); },
     {"OnShareCancel"}},
    {"DispatchASync", {{"dispatchASync", {{"getFirebaseToken", {{"returnData", "tok"}}}}}},
     [](PellSDK& s) { s.DispatchASync(Dispatch("getFirebaseToken")); },
     {"OnDispatchResult {\"extData\":null,\"apiName\":\"getFirebaseToken\",\"statusCode\":1,\"returnData\":\"tok\"}"}},
    {"DispatchASyncFailure", {{"failures", {{"dispatchASync", {{"code", "7"}, {"msg", "m"}}}}}},
     [](PellSDK& s) { s.DispatchASync(Dispatch("bindPlatform")); },
     {"OnDispatchResult {\"extData\":null,\"apiName\":\"bindPlatform\",\"statusCode\":0,"
      "\"returnData\":\"{\\\"code\\\":\\\"7\\\",\\\"msg\\\":\\\"m\\\"}\"}"}},
    {"AdInitAndPreload", nlohmann::json::object(),
     [](PellSDK& s) {
         // Two requests made before the same frame are both answered in it, in the order they were
         // made.
         s.InitAd(std::make_shared<PellSDKAdInitInfo>());
         s.PreloadAd(std::make_shared<PellSDKAdPreloadInfo>());
     },
     {"OnAdInitSuccess {\"extData\":null}", "OnAdCached {\"extData\":null}"}},
    {"Exit", nlohmann::json::object(), [](PellSDK& s) { s.ExitGame(std::make_shared<PellSDKExitInfo>()); },
     {"OnExitSuccess {\"extData\":null}"}},
    {"ReportsAreNotAnswered", nlohmann::json::object(),
     [](PellSDK& s) {
         // None of these five calls produces a callback, so the expected list is empty.
         s.ReportRoleInfo(std::make_shared<PellSDKRoleInfo>());
         s.ReportEvent(std::make_shared<PellSDKReportEventInfo>());
         s.ReportAdEvent(std::make_shared<PellSDKAdReportEventInfo>());
         s.SetPersonalizedAd(std::make_shared<PellSDKAdSetPersonalizedInfo>());
         s.OpenPersonalizedAdSettings();
     },
     {}},
};

class AnswerTest : public NativeSdkRoundTripTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AnswerTest, FollowsTheProfile) {
    UseProfile(GetParam().profile);
    sdk->SetListener(&listener);
    GetParam().request(*sdk);
    // No answer may arrive inside the request call itself.
    EXPECT_TRUE(listener.calls.empty());
    EXPECT_EQ(NextFrame(), GetParam().expected);
    // An empty second frame shows that each answer comes once. A successful ShowAd spans several
    // frames and so cannot be a row of this table.
    EXPECT_EQ(NextFrame(), Strings{});
}

INSTANTIATE_TEST_SUITE_P(Requests, AnswerTest, ::testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NativeSdkRoundTripTest, QueriesAnswerFromTheProfileAndWithoutANameNothingIsSent) {
    // The list of two numbers becomes a JSON array, not a pair, because its first element is no
    // string. Membership in it decides IsActionSupported: 201 is listed, 102 is not.
    UseProfile({{"sdkType", 2},
                {"actionTypes", {101, 201}},
                {"adSupported", true},
                {"adPlatform", {{"adPlatform", 2}, {"platformName", "TOBID"}}},
                {"appConfig", {{"gameId", "g"}, {"cGameId", "c"}, {"partnerId", "p"}}}});
    EXPECT_EQ(sdk->GetSDKType(), 2);
    EXPECT_TRUE(sdk->IsActionSupported(201));
    EXPECT_FALSE(sdk->IsActionSupported(102));
    EXPECT_TRUE(sdk->IsAdSupported());
    EXPECT_EQ(sdk->GetAdPlatform(), std::optional<std::string>("{\"adPlatform\":2,\"platformName\":\"TOBID\"}"));
    // The members come back sorted by name, as the JSON library stores them, so cGameId precedes
    // gameId although the profile lists it second.
    EXPECT_EQ(sdk->GetAppConfig(), std::optional<std::string>("{\"cGameId\":\"c\",\"gameId\":\"g\",\"partnerId\":\"p\"}"));
    // The profile says nothing about this name, and the answer is then an empty text, not an
    // absent one.
    EXPECT_EQ(sdk->DispatchSync(Dispatch("sdkHasLogin")), std::optional<std::string>(""));

    sdk->Login(nullptr);  // no object registered yet
    EXPECT_EQ(NextFrame(), Strings{});
    // Looks at the device as well as the listener: the answer was not sent at all, rather than
    // sent and lost.
    EXPECT_TRUE(device.Callbacks().empty());
}

TEST_F(NativeSdkRoundTripTest, MistypedProfileMembersAnswerWithTheirDefaults) {
    // Each of the first five members has the wrong JSON type. No conversion is tried, unlike for
    // message records, where the text "112" fills an integer.
    UseProfile({{"sdkType", "2"},
                {"adSupported", 1},
                {"payOrderId", 2027},
                {"shareCancel", "yes"},
                {"switchAccount", "u-2"},
                {"account", {{"uid", "u-1"}}}});
    sdk->SetListener(&listener);
    // The text "2" is not taken as a number, so the default 1 is returned; likewise the number 1
    // does not count as true.
    EXPECT_EQ(sdk->GetSDKType(), 1);
    EXPECT_FALSE(sdk->IsAdSupported());
    // The numeric order id yields an empty text, "yes" does not cancel the share, and the textual
    // switchAccount falls back to account, hence uid "u-1".
    sdk->Pay(std::make_shared<PellSDKPayInfo>());
    sdk->Share(std::make_shared<PellSDKShareInfo>());
    sdk->SwitchAccount(std::make_shared<PellSDKSwitchAccountInfo>());
    // The parentheses around the list are needed: the preprocessor would otherwise split the
    // macro's arguments at the commas between the strings.
    EXPECT_EQ(NextFrame(),
              (Strings{"OnPaySuccess {\"extData\":null,\"platformOrderID\":\"\"}", "OnShareSuccess {\"extData\":null}",
                       "OnChangeAccountSuccess {\"extData\":null,\"token\":null,\"puid\":null,\"uid\":\"u-1\","
                       "\"uname\":null}"}));
}

}  // namespace
