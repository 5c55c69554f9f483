#include "ChannelFixture.h"

#include <algorithm>

#include "engine/android/AndroidBridge.h"

using namespace BranchSdkExtern;
using channeltest::Strings;
using nlohmann::json;

namespace {

class AdvertTest : public channeltest::ChannelFixture {
protected:
    // Initialised and logged in with this native SDK profile.
    void LogIn(json publisherSdk) {
        UseProfile({{"publisherSdk", std::move(publisherSdk)}});
        AllChannelSdk::CallChannelMethod("PreInitSDK", ChannelArgs{nullptr});
        Settle();
        AllChannelSdk::CallChannelMethod("InitSDK");
        Settle();
        TakeMessages();
        log.Clear();
    }
    void LogInWithAdverts() { LogIn({{"adSupported", true}, {"adPlatform", {{"adPlatform", 2}, {"platformName", "tb"}}}}); }
    void Play(const char* sceneId) { AllChannelSdk::CallChannelMethod("PlayPQSDKAD", ChannelArgs{3, sceneId}); }
    // As the native SDK would report, in the next frame.
    void Report(const std::string& entry, const json& record) {
        engine::AndroidBridge::SendMessageToObject("PqAdObj", entry, record.dump());
        player.StepFrame();
    }
    void Complete(const char* extra) { Report("CallAdComplete", {{"mediaExtra", extra}}); }
    void Fail(const char* code) { Report("CallAdShowFail", {{"code", code}, {"msg", "m"}}); }
    Strings Requests(const char* method) { return engine::PublisherNativeSdk::RequestTexts(method); }
};

TEST_F(AdvertTest, LoginStartsTheAdvertSdkAndPreloadsOneAdvert) {
    LogIn({{"adSupported", true}, {"adPlatform", {{"adPlatform", 2}, {"platformName", "tb"}}}});
    EXPECT_EQ(Requests("initAd"), Strings{"{\n  \"extData\": null,\n  \"adAppId\": \"" + settings.adAppId + "\"\n}"});
    EXPECT_EQ(Requests("preloadAd"), Strings{"{\n  \"extData\": null,\n  \"adCodeId\": \"" + settings.adCodeId +
                                             "\",\n  \"mediaExtra\": \"\"\n}"});
    AllChannelSdk::CallChannelMethod("InitSDK");
    Settle();
    const Strings lines = TakeInfo();
    const Strings expected{"=====LoginPQSDK=====", "=====LoginPQSDKSuccess=====", "PQSDK adSupport:True",
                           R"(PQSDK adplatform:{"adPlatform":2,"platformName":"tb"})", "PQSDK Adplatform:2",
                           "PQSDK 初始化广告Success", "PQSDK 广告缓存成功"};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(Requests("initAd").size(), 2u) << "every login starts the adverts again";
}

TEST_F(AdvertTest, AdvertsNotSupportedOrFailingToStart) {
    LogIn(json::object());
    EXPECT_TRUE(device.CallsOf("getAdPlatform").empty());
    EXPECT_TRUE(Requests("initAd").empty());

    LogIn({{"adSupported", true},
           {"adPlatform", {{"platformName", "none given"}}},
           {"failures", {{"initAd", {{"code", "-301"}, {"msg", "配置错误"}}}}}});
    AllChannelSdk::CallChannelMethod("InitSDK");
    Settle();
    const Strings lines = TakeInfo();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(Strings(lines.end() - 2, lines.end()),
              (Strings{"PQSDK Adplatform:0", "PQSDK 初始化广告Fail errcode:-301 错误信息：配置错误"}));
    EXPECT_EQ(Requests("initAd").size(), 2u);
}

TEST_F(AdvertTest, APlatformTextThatIsNotJsonStopsTheStartUpAfterTheLoginMessages) {
    LogIn({{"adSupported", true}, {"adPlatform", "<html>"}});
    AllChannelSdk::CallChannelMethod("InitSDK");
    Settle();
    EXPECT_EQ(TakeMessages(), (Strings{"9000ΠΠΠΠΠΠΠΠ", "2003Π"}));
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u) << "the engine logs the error of the delivery";
    EXPECT_TRUE(Requests("initAd").empty());
    // Adverts stay on: a request goes to the SDK.
    Play("s");
    EXPECT_EQ(Requests("showAd").size(), 1u);
}

// Members count only under their exact names; an empty, absent or non-object text stops
// the start-up with an error.
TEST_F(AdvertTest, AdvertPlatformTexts) {
    struct Case {
        const char* label;
        json text;
        const char* stored;  // the "PQSDK Adplatform:" line, or nullptr for an error
    };
    const Case cases[] = {
        {"exact name", {{"adPlatform", 3}}, "PQSDK Adplatform:3"},
        {"other letter case", {{"AdPlatform", 2}, {"adplatform", 3}}, "PQSDK Adplatform:0"},
        {"other members ignored", {{"adPlatform", 1}, {"platformname", 5}, {"x", {1}}}, "PQSDK Adplatform:1"},
        {"empty text", "", nullptr},
        {"absent text", nullptr, nullptr},
        {"JSON null", "null", nullptr},
        {"an array", "[2]", nullptr},
        {"a number", "2", nullptr},
    };
    for (const auto& c : cases) {
        device.ClearLog();
        LogIn({{"adSupported", true}, {"adPlatform", c.text}});
        AllChannelSdk::CallChannelMethod("InitSDK");
        Settle();
        EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), c.stored ? 0u : 1u) << c.label;
        const Strings lines = TakeInfo();
        if (c.stored) {
            EXPECT_NE(std::find(lines.begin(), lines.end(), c.stored), lines.end()) << c.label;
        }
        EXPECT_EQ(Requests("initAd").size(), c.stored ? 2u : 0u) << c.label;
        EXPECT_EQ(TakeMessages(), (Strings{"9000ΠΠΠΠΠΠΠΠ", "2003Π"})) << c.label;
    }
}

TEST_F(AdvertTest, ARequestBeforeAnyLoginGrantsTheRewardAtOnce) {
    Play("scene_a");
    EXPECT_EQ(TakeMessages(), Strings{"91003Π1ΠtrueΠscene_aΠfalse"});
    EXPECT_EQ(TakeInfo(), (Strings{"PQSDK 尝试播放广告", "PQSDK 广告未开启直接发送奖励"}));
    EXPECT_TRUE(device.Calls().empty());
}

TEST_F(AdvertTest, AShownAdvertThatCompletesAndCloses) {
    LogInWithAdverts();
    AllChannelSdk::CallChannelMethod("PlayPQSDKAD", ChannelArgs{7, "scene_b"});
    EXPECT_EQ(nlohmann::json::parse(Requests("showAd").at(0)),
              json({{"extData", nullptr}, {"adCodeId", settings.adCodeId}, {"mediaExtra", "scene_b"},
                    {"zoneId", 7}, {"sceneId", "scene_b"}}));
    EXPECT_TRUE(TakeMessages().empty());
    Settle();
    EXPECT_EQ(TakeMessages(), Strings{"91003Π1ΠtrueΠscene_bΠtrue"});
    EXPECT_EQ(TakeInfo(), (Strings{"PQSDK 尝试播放广告", "PQSDK 广告已显示", "PQSDK 广告播放成功，发送奖励",
                                   "PQSDK 广告播放失败 errcode:-303 错误信息：ad closed"}));
}

// The rewarded-advert state, each row from a fresh login.
TEST_F(AdvertTest, RewardStateTable) {
    struct Row {
        const char* label;
        std::function<void()> steps;
        Strings messages;
    };
    const Row rows[] = {
        {"completion then close", [this] { Complete("x"); Fail("-303"); }, {"91003Π1ΠtrueΠxΠtrue"}},
        {"second close right after",
         [this] { Complete("x"); Fail("-303"); Fail("-303"); },
         {"91003Π1ΠtrueΠxΠtrue", "91003Π1ΠfalseΠΠtrue"}},
        {"other failure code after completion",
         [this] { Complete("y"); Fail("-302"); },
         {"91003Π1ΠtrueΠyΠfalse"}},
        {"code sent as a number", [this] { Report("CallAdShowFail", {{"code", -303}}); },
         {"91003Π1ΠfalseΠΠtrue"}},
        {"completion without a report, then a new advert that fails",
         [this] { Complete("old"); Play("new"); Settle(); },
         {"91003Π1ΠfalseΠoldΠfalse"}},
        {"first report of the process", [this] { Fail("-300"); }, {"91003Π1ΠfalseΠΠfalse"}},
        {"completion alone", [this] { Complete("z"); }, {}},
    };
    for (const auto& row : rows) {
        if (auto* listener = engine::SceneObject::Find("PqAdObj")) listener->DestroyNow();
        AllChannelSdk::ResetState(settings);
        AllChannelSdk::Init(&game);
        LogIn({{"adSupported", true}, {"failures", {{"showAd", {{"code", "-302"}, {"msg", "video"}}}}}});
        row.steps();
        EXPECT_EQ(TakeMessages(), row.messages) << row.label;
    }
}

TEST_F(AdvertTest, ActionExtensions) {
    LogIn({{"actionTypes", {101}}});
    AllChannelSdk::CallChannelMethod("OpenActionExt", ChannelArgs{999, "x"});
    EXPECT_EQ(TakeInfo(), Strings{"=====PQSDKAction999不存在====="});
    EXPECT_TRUE(Requests("openActionExt").empty());

    AllChannelSdk::CallChannelMethod("OpenActionExt", ChannelArgs{101, "https://example.com/faq"});
    EXPECT_EQ(Requests("openActionExt"),
              Strings{"{\n  \"extData\": null,\n  \"type\": 101,\n  \"data\": \"https://example.com/faq\"\n}"});
    Settle();
    EXPECT_EQ(TakeInfo(), (Strings{"=====PQSDKActionpellsdk.PellSDKActionInfo=====", "=====ActionPQSDKSuccess====="}));
    Report("CallActionFail", {{"code", "5"}, {"msg", "no"}, {"type", 101}});
    EXPECT_EQ(TakeInfo(), (Strings{"=====ActionPQSDKFail=====", "errCode:5msg:no"}));
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(AdvertTest, EventReportAndPersonalisedSettings) {
    AllChannelSdk::CallChannelMethod("ReportPQAdEvent", ChannelArgs{5, "shop"});
    EXPECT_EQ(Requests("reportAdEvent"),
              Strings{"{\n  \"zoneId\": 5,\n  \"sceneId\": \"shop\",\n  \"adBehaviorEvent\": 0,\n  \"extData\": \"\"\n}"});
    AllChannelSdk::CallChannelMethod("OpenPQPersonADSetting");
    EXPECT_EQ(device.CallsOf("openPersonalizedAdSettings").size(), 1u);
    EXPECT_EQ(TakeInfo(), (Strings{"PQSDK  上报广告埋点", "PQSDK 打开个性化广告设置"}));
}

}  // namespace
