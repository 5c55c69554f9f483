#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <optional>
#include <string>

#include "engine/android/AndroidException.h"
#include "engine/android/sim/PublisherNativeSdk.h"
#include "PellSDKTestAccess.h"
#include "PellSdkFixture.h"
#include "sdk/Android/PellSDK.h"

using namespace pellsdk;
using engine::LogLevel;
using engine::PublisherNativeSdk;

namespace {

class BridgeTest : public pellsdktest::PellSdkFixture {
protected:
    void SetUp() override {
        PublisherNativeSdk::Install({{"sdkType", 3},
                                     {"actionTypes", {105}},
                                     {"adPlatform", nullptr},
                                     {"appConfig", "{\"gameId\":\"1001\"}"},
                                     {"dispatchSync", {{"sdkHasLogin", "1"}, {"getAdChannelData", nullptr}}}});
        sdk = PellSDKTestAccess::MakeAndroid();
        device.ClearLog();
        log.Clear();
    }

    std::unique_ptr<PellSDK> sdk;
};

struct RefusalCase {
    const char* name;
    std::function<void(PellSDK&)> call;
    const char* message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

const RefusalCase kRefusals[] = {
    {"SwitchAccount", [](PellSDK& s) { s.SwitchAccount(nullptr); }, "调用【切换帐号】失败，info为空"},
    {"Pay", [](PellSDK& s) { s.Pay(nullptr); }, "调用支付失败，订单信息为空"},
    {"Share", [](PellSDK& s) { s.Share(nullptr); }, "调用分享失败，分享信息为空"},
    {"ReportRoleInfo", [](PellSDK& s) { s.ReportRoleInfo(nullptr); }, "调用【上报游戏行为】失败，info为空"},
    {"ReportEvent", [](PellSDK& s) { s.ReportEvent(nullptr); }, "调用【上报自定义埋点事件】失败，info为空"},
    {"OpenActionExt", [](PellSDK& s) { s.OpenActionExt(nullptr); },
     "调用【用户行为扩展接口】失败，info为空或者type未设置"},
    {"ExitGame", [](PellSDK& s) { s.ExitGame(nullptr); }, "调用【退出游戏】失败，info为空"},
    {"DispatchSync", [](PellSDK& s) { EXPECT_EQ(s.DispatchSync(nullptr), std::optional<std::string>("")); },
     "【同步】扩展方法接口调用失败，必要信息为空"},
    {"DispatchASync", [](PellSDK& s) { s.DispatchASync(nullptr); }, "【异步】扩展方法接口调用失败，必要信息为空"},
    {"InitAd", [](PellSDK& s) { s.InitAd(nullptr); }, "调用【初始化广告SDK】失败，info为空"},
    {"SetPersonalizedAd", [](PellSDK& s) { s.SetPersonalizedAd(nullptr); }, "调用【设置个性化广告开关】失败，info为空"},
    {"PreloadAd", [](PellSDK& s) { s.PreloadAd(nullptr); }, "调用【预加载广告】失败，info为空"},
    {"ShowAd", [](PellSDK& s) { s.ShowAd(nullptr); }, "调用【播放广告】失败，info为空"},
    {"ReportAdEvent", [](PellSDK& s) { s.ReportAdEvent(nullptr); }, "调用【上报广告行为事件】失败，info为空"},
};

class RefusalTest : public BridgeTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, NullRecordIsLoggedOnceAndNotSent) {
    GetParam().call(*sdk);
    EXPECT_EQ(log.Count(LogLevel::Error, GetParam().message), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(device.Calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Operations, RefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BridgeTest, OpenActionExtSendsOnlyAPositiveType) {
    const char* refusal = "调用【用户行为扩展接口】失败，info为空或者type未设置";
    for (int type : {0, -1, 1}) {
        auto info = std::make_shared<PellSDKActionInfo>();
        info->type = type;
        sdk->OpenActionExt(info);
    }
    EXPECT_EQ(log.Count(LogLevel::Error, refusal), 2);
    const auto sent = PublisherNativeSdk::RequestTexts("openActionExt");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "{\n  \"extData\": null,\n  \"type\": 1,\n  \"data\": null\n}");
}

TEST_F(BridgeTest, InitLoginAndLogoutSendTheEmptyTextForANullRecord) {
    sdk->Init(nullptr);
    sdk->Login(nullptr);
    sdk->Logout(nullptr);
    for (const char* method : {"init", "login", "logout"})
        EXPECT_EQ(PublisherNativeSdk::RequestTexts(method), std::vector<std::string>{""}) << method;
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

TEST_F(BridgeTest, QueriesPassTheirArgumentsAndResultsUnchanged) {
    EXPECT_TRUE(sdk->IsActionSupported(105));
    EXPECT_FALSE(sdk->IsActionSupported(106));
    const auto calls = device.CallsOf("isActionSupported");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[0].args.at(0).is_number_integer());
    EXPECT_EQ(calls[0].args.dump(), "[105]");

    EXPECT_EQ(sdk->GetSDKType(), 3);
    EXPECT_FALSE(sdk->IsAdSupported());
    EXPECT_EQ(sdk->GetAdPlatform(), std::nullopt);
    EXPECT_EQ(sdk->GetAppConfig(), std::optional<std::string>("{\"gameId\":\"1001\"}"));

    auto dispatch = std::make_shared<PellSDKDispatchInfo>();
    dispatch->apiName = "sdkHasLogin";
    EXPECT_EQ(sdk->DispatchSync(dispatch), std::optional<std::string>("1"));
    dispatch->apiName = "getAdChannelData";
    EXPECT_EQ(sdk->DispatchSync(dispatch), std::nullopt);

    for (const char* method : {"getSDKType", "isAdSupported", "getAdPlatform", "getAppConfig"})
        EXPECT_EQ(device.CallsOf(method).at(0).args.dump(), "[]") << method;
}

TEST_F(BridgeTest, SetListenerSendsTheObjectName) {
    auto& listener = MakeListener("PqAdObj");
    sdk->SetListener(&listener);
    EXPECT_EQ(PublisherNativeSdk::RequestTexts("setGameObjectName"), std::vector<std::string>{"PqAdObj"});
    EXPECT_TRUE(log.Has(LogLevel::Info, "gameObject is PqAdObj"));
    EXPECT_EQ(PublisherNativeSdk::ListenerName(), std::optional<std::string>("PqAdObj"));
}

TEST_F(BridgeTest, SetListenerRefusesANullOrDestroyedListener) {
    auto& object = engine::SceneObject::Create("Gone");
    auto& listener = object.AddComponent<pellsdktest::RecordingListener>();
    auto keep = object.WeakRef().lock();
    object.DestroyNow();

    // Kept past the object's end: the object and the listener are freed by now.
    auto& later = engine::SceneObject::Create("GoneLater");
    const engine::WeakComponent<PellSDKListener> kept = &later.AddComponent<pellsdktest::RecordingListener>();
    later.DestroyNow();

    sdk->SetListener(nullptr);
    sdk->SetListener(&listener);
    sdk->SetListener(kept);
    EXPECT_EQ(log.Count(LogLevel::Error, "set VMSDKListener error, listener is null"), 3);
    EXPECT_FALSE(log.HasFragment(LogLevel::Info, "gameObject is"));
    EXPECT_TRUE(device.Calls().empty());
}

TEST_F(BridgeTest, AFailureOnTheNativeSideReachesTheCaller) {
    PublisherNativeSdk::Uninstall();
    EXPECT_THROW(sdk->Login(std::make_shared<PellSDKLoginInfo>()), engine::AndroidException);
    EXPECT_THROW(sdk->GetSDKType(), engine::AndroidException);
}

TEST_F(BridgeTest, WithoutACurrentActivityOnlySetListenerLogs) {
    engine::Device::Instance().hasCurrentActivity = false;
    auto detached = PellSDKTestAccess::MakeAndroid();
    // The activity is taken once: it coming back later changes nothing.
    engine::Device::Instance().hasCurrentActivity = true;
    log.Clear();

    auto& listener = MakeListener("Receiver");
    detached->SetListener(&listener);
    EXPECT_TRUE(log.Has(LogLevel::Info, "gameObject is Receiver"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "setListener error, current activity is null"));

    const std::function<void(PellSDK&)> raising[] = {
        [](PellSDK& s) { s.GetSDKType(); },
        [](PellSDK& s) { s.Init(nullptr); },
        [](PellSDK& s) { s.Login(std::make_shared<PellSDKLoginInfo>()); },
        [](PellSDK& s) { s.Logout(nullptr); },
        [](PellSDK& s) { s.Pay(std::make_shared<PellSDKPayInfo>()); },
        [](PellSDK& s) { s.ReportRoleInfo(std::make_shared<PellSDKRoleInfo>()); },
        [](PellSDK& s) { s.SwitchAccount(std::make_shared<PellSDKSwitchAccountInfo>()); },
        [](PellSDK& s) { s.ReportEvent(std::make_shared<PellSDKReportEventInfo>()); },
        [](PellSDK& s) {
            auto info = std::make_shared<PellSDKActionInfo>();
            info->type = 101;
            s.OpenActionExt(info);
        },
        [](PellSDK& s) { s.Share(std::make_shared<PellSDKShareInfo>()); },
        [](PellSDK& s) { s.DispatchSync(std::make_shared<PellSDKDispatchInfo>()); },
        [](PellSDK& s) { s.DispatchASync(std::make_shared<PellSDKDispatchInfo>()); },
        [](PellSDK& s) { s.IsActionSupported(101); },
        [](PellSDK& s) { s.IsAdSupported(); },
        [](PellSDK& s) { s.GetAdPlatform(); },
        [](PellSDK& s) { s.InitAd(std::make_shared<PellSDKAdInitInfo>()); },
        [](PellSDK& s) { s.OpenPersonalizedAdSettings(); },
        [](PellSDK& s) { s.SetPersonalizedAd(std::make_shared<PellSDKAdSetPersonalizedInfo>()); },
        [](PellSDK& s) { s.PreloadAd(std::make_shared<PellSDKAdPreloadInfo>()); },
        [](PellSDK& s) { s.ShowAd(std::make_shared<PellSDKAdShowInfo>()); },
        [](PellSDK& s) { s.ReportAdEvent(std::make_shared<PellSDKAdReportEventInfo>()); },
        [](PellSDK& s) { s.GetAppConfig(); },
        [](PellSDK& s) { s.ExitGame(std::make_shared<PellSDKExitInfo>()); },
    };
    for (size_t i = 0; i < std::size(raising); ++i)
        EXPECT_THROW(raising[i](*detached), engine::AndroidException) << "operation #" << i;

    // The record check still comes first.
    EXPECT_NO_THROW(detached->Pay(nullptr));
    EXPECT_TRUE(device.Calls().empty());
}

TEST_F(BridgeTest, WithoutABridgeTheFacadeReturnsDefaults) {
    auto bare = PellSDKTestAccess::MakeWithoutBridge();
    auto& listener = MakeListener("Receiver");
    EXPECT_EQ(bare->GetSDKType(), 0);
    EXPECT_EQ(bare->GetAppConfig(), std::optional<std::string>(""));
    EXPECT_FALSE(bare->IsAdSupported());
    EXPECT_FALSE(bare->IsActionSupported(105));
    EXPECT_EQ(bare->GetAdPlatform(), std::nullopt);
    EXPECT_EQ(bare->DispatchSync(std::make_shared<PellSDKDispatchInfo>()), std::nullopt);
    bare->SetListener(&listener);
    bare->Login(nullptr);
    bare->Pay(nullptr);
    bare->ShowAd(std::make_shared<PellSDKAdShowInfo>());
    bare->OpenPersonalizedAdSettings();
    EXPECT_TRUE(device.Calls().empty());
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
