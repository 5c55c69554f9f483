#include "ChannelFixture.h"

#include "engine/android/AndroidBridge.h"
#include "engine/android/AndroidException.h"

using namespace BranchSdkExtern;
using channeltest::Strings;
using nlohmann::json;

namespace {

class ActivityCallsTest : public channeltest::ChannelFixture {
protected:
    // The static calls that reached the activity class, as {method, args}.
    std::vector<std::pair<std::string, json>> StaticCalls() {
        std::vector<std::pair<std::string, json>> out;
        for (const auto& c : device.Calls()) {
            EXPECT_EQ(c.kind, "static") << c.method;
            EXPECT_EQ(c.className, settings.activityClassName) << c.method;
            out.emplace_back(c.method, c.args);
        }
        return out;
    }
};

struct ActivityCase {
    const char* name;
    ChannelArgs args;
    const char* method;
    json methodArgs;
    Strings lines;
};

TEST_F(ActivityCallsTest, EachOperationCallsItsStaticMethodOnce) {
    const ActivityCase cases[] = {
        {"ReqLogin", {"line"}, "login", {"line"}, {}},
        {"ReqLogin", {nullptr}, "login", {nullptr}, {}},
        {"ReqBind", {}, "bind", {"google"}, {}},
        {"ReqBindFaceBook", {}, "bind", {"facebook"}, {}},
        {"RewardedVideoInit", {}, "RewardedVideoInit", json::array(), {}},
        {"PlayVideoAd", {"ad_7"}, "showRewardVideoAd", {"ad_7"}, {}},
        {"QuerySkusALL", {"gem_1,gem_2"}, "QuerySkus", {"gem_1,gem_2"}, {"QuerySkusALL:gem_1,gem_2"}},
        {"QuerySkusOne", {"gem_1"}, "QuerySkus", {"gem_1"}, {}},
        {"LogEvent", {"download_patch", ""}, "LogEvent", {"download_patch", ""}, {}},
        {"ShowCADPATip", {}, "ShowCADPATip", json::array(), {}},
        {"QueryAvailableMethod", {}, "QueryAvailableMethod", json::array(), {}},
        {"SetDefaultProperties", {"{\"a\":1}"}, "SetDefaultProperties", {"{\"a\":1}"}, {}},
        {"SetDynamicProperties", {"d"}, "SetDynamicProperties", {"d"}, {}},
        {"SetUserProperties", {"u"}, "SetUserProperties", {"u"}, {}},
        {"SetUserFirstProperties", {"f"}, "SetUserFirstProperties", {"f"}, {}},
        {"AppendUserProperties", {"p"}, "AppendUserProperties", {"p"}, {}},
        {"UniqAppendUserProperties", {"q"}, "UniqAppendUserProperties", {"q"}, {}},
        {"AnalyticsTrack", {"level_up", 12}, "AnalyticsTrack", {"level_up", "12"}, {}},
        {"AnalyticsTrack", {true, 0.5f}, "AnalyticsTrack", {"True", "0.5"}, {}},
        {"ChooseWechatImage", {}, "chooseImageFromAlbum", json::array(), {"PQSDK  选择图片上传"}},
        {"InRegister", {}, "InRegister", json::array(), {}},
    };
    for (const auto& c : cases) {
        device.ClearLog();
        log.Clear();
        AllChannelSdk::CallChannelMethod(c.name, c.args);
        const auto calls = StaticCalls();
        ASSERT_EQ(calls.size(), 1u) << c.name;
        EXPECT_EQ(calls[0].first, c.method) << c.name;
        EXPECT_EQ(calls[0].second, c.methodArgs) << c.name;
        EXPECT_EQ(log.AllTexts(), c.lines) << c.name;
        EXPECT_TRUE(TakeMessages().empty()) << c.name;
    }
}

TEST_F(ActivityCallsTest, QueriesReturnWhatTheMethodReturns) {
    EXPECT_EQ(AllChannelSdk::CallChannelMethodStr("GetLoginType"), std::nullopt);
    EXPECT_EQ(AllChannelSdk::CallChannelMethodStr("GetGGADID"), std::nullopt);
    UseProfile({{"appActivity", {{"loginType", "facebook"}, {"ggAdId", "38400000-8cf0-11bd-b23e-10b96e40000d"}}}});
    device.ClearLog();
    EXPECT_EQ(AllChannelSdk::CallChannelMethodStr("GetLoginType"), "facebook");
    EXPECT_EQ(AllChannelSdk::CallChannelMethodStr("GetGGADID", ChannelArgs{"ignored"}),
              "38400000-8cf0-11bd-b23e-10b96e40000d");
    const auto calls = StaticCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], std::make_pair(std::string("getLoginType"), json::array()));
    EXPECT_EQ(calls[1], std::make_pair(std::string("GetGGADID"), json{"GG_AD_ID"}));
}

TEST_F(ActivityCallsTest, ReqQuitAsksThePublisherSdkToExit) {
    AllChannelSdk::CallChannelMethod("ReqQuit");
    const auto calls = device.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, "call");
    EXPECT_EQ(calls[0].method, "exitGame");
    EXPECT_EQ(engine::PublisherNativeSdk::RequestTexts("exitGame"), Strings{"{\n  \"extData\": null\n}"});
}

TEST_F(ActivityCallsTest, AClassNameThatNamesNoClassRaisesEveryCall) {
    ChannelSettings missing = settings;
    missing.activityClassName = "com.game.client.NoSuchActivity";
    AllChannelSdk::ResetState(missing);
    AllChannelSdk::Init(&game);

    const char* names[] = {"ReqLogin", "ReqBind", "ReqBindFaceBook", "RewardedVideoInit", "PlayVideoAd",
                           "QuerySkusALL", "QuerySkusOne", "LogEvent", "ShowCADPATip", "QueryAvailableMethod",
                           "SetDefaultProperties", "SetDynamicProperties", "SetUserProperties",
                           "SetUserFirstProperties", "AppendUserProperties", "UniqAppendUserProperties",
                           "AnalyticsTrack", "InRegister"};
    for (const char* name : names) {
        EXPECT_THROW(AllChannelSdk::CallChannelMethod(name, ChannelArgs{"a", "b"}), engine::AndroidException)
            << name;
    }
    EXPECT_THROW(AllChannelSdk::CallChannelMethodStr("GetLoginType"), engine::AndroidException);
    EXPECT_THROW(AllChannelSdk::CallChannelMethodStr("GetGGADID"), engine::AndroidException);
    EXPECT_TRUE(log.AllTexts().empty()) << "QuerySkusALL logs only once the class is found";

    EXPECT_THROW(AllChannelSdk::CallChannelMethod("ChooseWechatImage"), engine::AndroidException);
    EXPECT_EQ(log.AllTexts(), Strings{"PQSDK  选择图片上传"});
}

TEST_F(ActivityCallsTest, AMethodThatThrowsReachesTheCaller) {
    UseProfile({{"appActivity", {{"throwing", {"login", "getLoginType"}}}}});
    EXPECT_THROW(AllChannelSdk::CallChannelMethod("ReqLogin", ChannelArgs{"x"}), engine::AndroidException);
    EXPECT_THROW(AllChannelSdk::CallChannelMethodStr("GetLoginType"), engine::AndroidException);
    EXPECT_NO_THROW(AllChannelSdk::CallChannelMethod("ReqBind"));
}

TEST_F(ActivityCallsTest, TheClassOffersItsMethodsWithTheirParameterCounts) {
    using engine::AndroidBridge;
    const std::pair<const char*, int> methods[] = {
        {"login", 1}, {"bind", 1}, {"RewardedVideoInit", 0}, {"showRewardVideoAd", 1}, {"QuerySkus", 1},
        {"LogEvent", 2}, {"ShowCADPATip", 0}, {"QueryAvailableMethod", 0}, {"SetDefaultProperties", 1},
        {"SetDynamicProperties", 1}, {"SetUserProperties", 1}, {"SetUserFirstProperties", 1},
        {"AppendUserProperties", 1}, {"UniqAppendUserProperties", 1}, {"AnalyticsTrack", 2},
        {"chooseImageFromAlbum", 0}, {"InRegister", 0}, {"getLoginType", 0}, {"GetGGADID", 1},
        {"TimeEvent_GA", 2}, {"LogFirstEvent_GA", 2},
    };
    const auto& cls = settings.activityClassName;
    for (const auto& [method, count] : methods) {
        EXPECT_NO_THROW(AndroidBridge::CallStaticMethod(cls, method, engine::JavaArgs(count, std::string("s")))) << method;
        EXPECT_THROW(AndroidBridge::CallStaticMethod(cls, method, engine::JavaArgs(count + 1, std::string("s"))),
                     engine::AndroidException)
            << method;
        if (count > 0) {
            EXPECT_THROW(AndroidBridge::CallStaticMethod(cls, method, engine::JavaArgs(count, int32_t{1})),
                         engine::AndroidException)
                << method << " takes strings";
        }
    }
}

}  // namespace
