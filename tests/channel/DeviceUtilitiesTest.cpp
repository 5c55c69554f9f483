#include "ChannelFixture.h"

#include "BranchSdkExtern/ChannelNullError.h"
#include "BranchSdkExtern/PlatformAvatarFetchBtnHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"

using namespace BranchSdkExtern;
using channeltest::Strings;

namespace {

class DeviceUtilitiesTest : public channeltest::ChannelFixture {
protected:
    engine::Device& phone = engine::Device::Instance();
};

TEST_F(DeviceUtilitiesTest, VibrationScreenQuitAndRestart) {
    AllChannelSdk::CallChannelMethod("VibrateShort");
    AllChannelSdk::CallChannelMethod("VibrateLong");
    EXPECT_EQ(phone.vibrationCount, 2);

    AllChannelSdk::CallChannelMethod("SetKeepScreenOn");
    EXPECT_EQ(phone.sleepTimeout, engine::Device::ScreenSleepNever);

    phone.orientation = engine::ScreenOrientation::LandscapeRight;
    AllChannelSdk::CallChannelMethod("SetPortrait");
    EXPECT_EQ(phone.orientation, engine::ScreenOrientation::Portrait);

    AllChannelSdk::CallChannelMethod("Restart");
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Restart Disable"));
    EXPECT_FALSE(player.QuitRequested());

    AllChannelSdk::CallChannelMethod("QuitGame");
    EXPECT_TRUE(player.QuitRequested());
}

TEST_F(DeviceUtilitiesTest, ClipboardWriteAndRead) {
    AllChannelSdk::CallChannelMethod("SetSystemClipboardData", ChannelArgs{"邀请码 A1"});
    EXPECT_EQ(phone.clipboard, "邀请码 A1");
    AllChannelSdk::CallChannelMethod("GetSystemClipboardData");
    EXPECT_EQ(TakeMessages(), Strings{"2018Π邀请码 A1"});
    EXPECT_EQ(TakeInfo(), Strings{"[AllChannelSdk] 剪贴板内容：邀请码 A1"});

    AllChannelSdk::CallChannelMethod("SetSystemClipboardData", ChannelArgs{nullptr});
    AllChannelSdk::CallChannelMethod("GetSystemClipboardData");
    EXPECT_EQ(TakeMessages(), Strings{"2018Π"});
}

TEST_F(DeviceUtilitiesTest, TextPreferencesWithDefault) {
    auto read = [](const ChannelArgs& args) { return AllChannelSdk::CallChannelMethodStr("GetPlayerPrefs", args); };
    EXPECT_EQ(read({"lang", "zh"}), "zh");
    EXPECT_EQ(read({"lang", nullptr}), std::nullopt);
    AllChannelSdk::CallChannelMethod("SetPlayerPrefs", ChannelArgs{"lang", "en"});
    EXPECT_EQ(read({"lang", "zh"}), "en");
    EXPECT_EQ(engine::Preferences::GetString("lang"), "en");
    EXPECT_EQ(read({nullptr, "d"}), "d");
    // Written in memory only; the game or the launcher saves.
    EXPECT_FALSE(std::filesystem::exists(engine::Preferences::FilePath()));
}

TEST_F(DeviceUtilitiesTest, NotchHeightIsTheStripAboveTheSafeArea) {
    struct Case {
        float screenHeight;
        engine::SafeArea safe;
        float notch;
    };
    const Case cases[] = {
        {2400, {0, 0, 1080, 2400}, 0},     // reaches the top
        {2400, {0, 0, 1080, 2310}, 90},    // notch only
        {2400, {0, 48, 1080, 2262}, 90},   // with a lower bar
        {1920.7f, {0, 0, 1080, 1900}, 20}, // the screen height is whole pixels
        {3e9f, {0, 0, 1080, 1920}, 3e9f - 1920}, // beyond the range of int
    };
    for (const auto& c : cases) {
        phone.screenHeight = c.screenHeight;
        phone.safeArea = c.safe;
        EXPECT_EQ(AllChannelSdk::CallChannelMethodFloat("GetNotchHeight", ChannelArgs{3.0f}), c.notch)
            << c.screenHeight << " " << c.safe.y << " " << c.safe.height;
    }
}

TEST_F(DeviceUtilitiesTest, AcceptedNamesWithoutEffect) {
    auto& target = engine::SceneObject::Create("Input");
    const std::pair<const char*, ChannelArgs> cases[] = {
        {"AddCompontInputOverrite", {target}},
        {"AnalyticsTimeEvent", {"e", 1, true}},
        {"AnalyticsTrackFirst", {"r", "c"}},
        {"CheckReward", {}},
        {"ClearCache", {}},
        {"DeleteUrlCacheHW", {"https://x"}},
        {"GetLocalIPAddress", {}},
        {"GoogleOmbrelPlayFlow", {}},
        {"GravityEngine", {"tok", 1}},
        {"HideCustomAd", {"tag"}},
        {"HideKeyboard", {}},
        {"HideOmbrelFloatBall", {}},
        {"IncentiveVideo", {"u", 2, "s"}},
        {"InitCustomAds", {"t", "id", 3, 10, 20}},
        {"Initialization_sdk", {"1", "2", "3", "4", "5", "6", "7"}},
        {"ObOmbrelWebSurvey", {}},
        {"RandomShare", {"s", "p", "q", 0}},
        {"SendOmbrelHotUpdateEndEvent", {}},
        {"SendOmbrelHotUpdateStartEvent", {}},
        {"ShareAppMessage", {"t", nullptr, "q"}},
        {"ShareOmbrelFB", {"c"}},
        {"ShareOmbrelLine", {"a", "b", "c"}},
        {"ShowKeyboard", {"d", 12, false}},
        {"ShowOmbrelFloatBall", {}},
        {"Submit", {1, "r", "n", "1", "s", "S", int64_t{1}, int64_t{2}, 3, "v"}},
        {"UploadCharacterInfo", {"c", "n", 5, "s"}},
        {"VMCreateVideo", {}},
    };
    for (const auto& [name, args] : cases) {
        EXPECT_NO_THROW(AllChannelSdk::CallChannelMethod(name, args)) << name;
        if (!args.empty()) continue;
        EXPECT_NO_THROW(AllChannelSdk::CallChannelMethod(name, std::nullopt)) << name;
        EXPECT_NO_THROW(AllChannelSdk::CallChannelMethod(name, ChannelArgs(12, ChannelValue(0)))) << name;
    }
    log.Clear();
    for (const auto& [name, args] : cases) AllChannelSdk::CallChannelMethod(name, args);
    EXPECT_TRUE(log.AllTexts().empty());
    EXPECT_TRUE(device.Calls().empty());
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(phone.vibrationCount, 0);
    EXPECT_FALSE(player.QuitRequested());
}

TEST_F(DeviceUtilitiesTest, PublicOperationsWithoutEffect) {
    AllChannelSdk::Log("content", 1, true);
    AllChannelSdk::LogWarning("content", 1, true);
    AllChannelSdk::LogError(std::nullopt, 0, false);
    AllChannelSdk::_AddListenerWithNetworkHW();
    AllChannelSdk::_AddShortCutToHW();
    EXPECT_EQ(AllChannelSdk::GetOmbrelSdkServer(), "");
    EXPECT_EQ(AllChannelSdk::GetOmbrelUuid(), "");
    EXPECT_TRUE(log.AllTexts().empty());
}

TEST_F(DeviceUtilitiesTest, AvatarButtonHolderNeedsAButtonAndDoesNothing) {
    auto& buttonObject = engine::SceneObject::Create("Avatar");
    auto& button = buttonObject.AddComponent<engine::Button>();
    buttonObject.AddComponent<engine::UiRect>();
    int results = 0;
    PlatformAvatarFetchBtnHelper helper(&button, nullptr, [&](bool, const std::string&) { ++results; });
    helper.OnStart();
    helper.OnEnable();
    helper.OnClickBtn();
    helper.OnDisable();
    helper.OnDestroy();
    EXPECT_EQ(results, 0);
    EXPECT_THROW(PlatformAvatarFetchBtnHelper(nullptr, nullptr, nullptr), ChannelNullError);
}

}  // namespace
