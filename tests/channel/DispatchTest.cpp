#include "ChannelFixture.h"

#include "BranchSdkExtern/ChannelIndexError.h"
#include "BranchSdkExtern/ChannelNullError.h"
#include "BranchSdkExtern/ChannelTypeError.h"

using namespace BranchSdkExtern;
using channeltest::Strings;

namespace {

class DispatchTest : public channeltest::ChannelFixture {
protected:
    static std::string Unlisted(const std::string& name) {
        return "[CallChannelMethod] 找不到SDK方法：" + name + ", 或当前平台不支持该方法";
    }
    // Nothing reached the device and no line but the expected ones was written.
    void ExpectNothingElse(const Strings& lines = {}) {
        EXPECT_EQ(log.AllTexts(), lines);
        EXPECT_TRUE(device.Calls().empty());
        EXPECT_EQ(engine::SceneObject::Find("PqAdObj"), nullptr);
        EXPECT_TRUE(TakeMessages().empty());
    }
};

TEST_F(DispatchTest, UnlistedNamesWriteOneErrorLineAndNothingElse) {
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {"initsdk", Unlisted("initsdk")},
        {" InitSDK", Unlisted(" InitSDK")},
        {"InitSDK ", Unlisted("InitSDK ")},
        {std::nullopt, "[CallChannelMethod] 找不到SDK方法：, 或当前平台不支持该方法"},
        {"GetAppVersion", Unlisted("GetAppVersion")},
    };
    for (const auto& [name, line] : cases) {
        log.Clear();
        AllChannelSdk::CallChannelMethod(name, ChannelArgs{});
        EXPECT_EQ(log.Texts(engine::LogLevel::Error), Strings{line});
        ExpectNothingElse({line});
    }
}

TEST_F(DispatchTest, OperationsWithoutArgumentsNeverReadTheArray) {
    AllChannelSdk::CallChannelMethod("VibrateLong");
    EXPECT_EQ(engine::Device::Instance().vibrationCount, 1);

    engine::Device::Instance().orientation = engine::ScreenOrientation::LandscapeLeft;
    AllChannelSdk::CallChannelMethod("SetPortrait", ChannelArgs(10, ChannelValue(7)));
    EXPECT_EQ(engine::Device::Instance().orientation, engine::ScreenOrientation::Portrait);
    ExpectNothingElse();
}

TEST_F(DispatchTest, PreInitSDKWithAnEmptyArrayStartsNothing) {
    EXPECT_THROW(AllChannelSdk::CallChannelMethod("PreInitSDK", ChannelArgs{}), ChannelIndexError);
    ExpectNothingElse();
}

TEST_F(DispatchTest, PreInitSDKWithAnAbsentElementRunsWithoutACallback) {
    AllChannelSdk::CallChannelMethod("PreInitSDK", ChannelArgs{nullptr});
    EXPECT_EQ(engine::PublisherNativeSdk::RequestTexts("init").size(), 1u);
    Settle();
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "=====InitPQSDKSuccess====="));
}

TEST_F(DispatchTest, SetPlayerPrefsTakesTextsOnly) {
    EXPECT_THROW(AllChannelSdk::CallChannelMethod("SetPlayerPrefs", ChannelArgs{5, "v"}), ChannelTypeError);
    EXPECT_FALSE(engine::Preferences::HasKey("5"));
    ExpectNothingElse();

    AllChannelSdk::CallChannelMethod("SetPlayerPrefs", ChannelArgs{"k", nullptr});
    EXPECT_TRUE(engine::Preferences::HasKey("k"));
    EXPECT_EQ(engine::Preferences::GetString("k", "unset"), "");
}

TEST_F(DispatchTest, ArgumentFaultsOfOperationsWithoutEffect) {
    const ChannelArgs nine{1, "r", "n", "1", "s", "S", int64_t{1}, int64_t{2}, 3};
    EXPECT_THROW(AllChannelSdk::CallChannelMethod("Submit", nine), ChannelIndexError);
    ChannelArgs ten = nine;
    ten.push_back("v");
    AllChannelSdk::CallChannelMethod("Submit", ten);
    ten[6] = "1";
    EXPECT_THROW(AllChannelSdk::CallChannelMethod("Submit", ten), ChannelTypeError);
    EXPECT_THROW(AllChannelSdk::CallChannelMethod("GravityEngine", ChannelArgs{nullptr, 1}), ChannelNullError);
    EXPECT_THROW(AllChannelSdk::CallChannelMethod("ShowKeyboard", ChannelArgs{"d", 1, 1}), ChannelTypeError);
    EXPECT_NO_THROW(AllChannelSdk::CallChannelMethod("ClearCache", std::nullopt));
}

TEST_F(DispatchTest, SendOmbrelGameEventWritesItsLineBetweenItsTwoArguments) {
    EXPECT_THROW(AllChannelSdk::CallChannelMethod("SendOmbrelGameEvent", ChannelArgs{"lvl_up"}), ChannelIndexError);
    EXPECT_EQ(log.AllTexts(), Strings{"[AllChannelSdk] SendOmbrelGameEvent :lvl_up"});
    log.Clear();
    EXPECT_THROW(AllChannelSdk::CallChannelMethod("SendOmbrelGameEvent", ChannelArgs{"e", "not a map"}),
                 ChannelTypeError);
    EXPECT_EQ(log.AllTexts(), Strings{"[AllChannelSdk] SendOmbrelGameEvent :e"});
    log.Clear();
    EXPECT_THROW(AllChannelSdk::CallChannelMethod("SendOmbrelGameEvent", ChannelArgs{7}), ChannelTypeError);
    EXPECT_TRUE(log.AllTexts().empty());

    AllChannelSdk::CallChannelMethod("SendOmbrelGameEvent", ChannelArgs{"e", ChannelMap{{"k", 1}}});
    AllChannelSdk::SendOmbrelGameEvent("direct", nullptr);
    EXPECT_EQ(log.AllTexts(), Strings{"[AllChannelSdk] SendOmbrelGameEvent :e"});
}

TEST_F(DispatchTest, TypedVariantsAnswerTheirOwnNamesOnly) {
    engine::Device::Instance().appVersion = "2.4.1";
    EXPECT_EQ(AllChannelSdk::CallChannelMethodStr("GetAppVersion"), "2.4.1");
    EXPECT_EQ(AllChannelSdk::CallChannelMethodStr("getappversion"), "");
    EXPECT_EQ(AllChannelSdk::CallChannelMethodStr("InitSDK"), "");
    EXPECT_EQ(AllChannelSdk::CallChannelMethodStr(std::nullopt), "");
    EXPECT_EQ(AllChannelSdk::CallChannelMethodInt("GetLoginSource"), 0);
    EXPECT_FALSE(AllChannelSdk::CallChannelMethodBool("IsRestartEnable"));
    EXPECT_EQ(AllChannelSdk::CallChannelMethodStrDict("GetLaunchOptionsSyncQuery"), std::nullopt);
    EXPECT_EQ(AllChannelSdk::CallChannelMethodIntDict("GetLaunchOptionsSyncQuery"), std::nullopt);
    EXPECT_EQ(AllChannelSdk::CallChannelMethodFloat("VibrateShort"), 0.0f);
    EXPECT_EQ(engine::Device::Instance().vibrationCount, 0);
    // "InitSDK" given to a typed variant starts no login.
    ExpectNothingElse();
}

TEST_F(DispatchTest, GetNotchHeightTakesA32BitFloat) {
    auto& d = engine::Device::Instance();
    d.screenHeight = 2400;
    d.safeArea = {0, 0, 1080, 2310};
    EXPECT_THROW(AllChannelSdk::CallChannelMethodFloat("GetNotchHeight", ChannelArgs{1}), ChannelTypeError);
    EXPECT_THROW(AllChannelSdk::CallChannelMethodFloat("GetNotchHeight", ChannelArgs{1.0}), ChannelTypeError);
    EXPECT_THROW(AllChannelSdk::CallChannelMethodFloat("GetNotchHeight", ChannelArgs{}), ChannelIndexError);
    EXPECT_EQ(AllChannelSdk::CallChannelMethodFloat("GetNotchHeight", ChannelArgs{0.75f}), 90.0f);
}

TEST_F(DispatchTest, AResultMessageWithoutARegisteredComponentIsDropped) {
    engine::Device::Instance().clipboard = "x";
    AllChannelSdk::Init(nullptr);
    AllChannelSdk::CallChannelMethod("GetSystemClipboardData");
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              Strings{"[AllChannelSdk] No game component is registered; dropped the BridgeReceiveSDK message with "
                      "code 2018"});

    // A registration whose object is gone counts as none.
    auto& other = engine::SceneObject::Create("Other").AddComponent<channeltest::GameReceiver>();
    AllChannelSdk::Init(&other);
    other.Object().DestroyNow();
    log.Clear();
    AllChannelSdk::CallChannelMethod("GetSystemClipboardData");
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(DispatchTest, InitReplacesTheReceiverAndMessagesReachEveryBehaviourOfItsObject) {
    auto& object = engine::SceneObject::Create("Main2");
    auto& first = object.AddComponent<channeltest::GameReceiver>();
    auto& second = object.AddComponent<channeltest::GameReceiver>();
    AllChannelSdk::Init(&second);
    engine::Device::Instance().clipboard = "c";
    AllChannelSdk::CallChannelMethod("GetSystemClipboardData");
    EXPECT_EQ(first.messages, Strings{"2018Πc"});
    EXPECT_EQ(second.messages, Strings{"2018Πc"});
    EXPECT_TRUE(TakeMessages().empty());
}

}  // namespace
