#include "ChannelFixture.h"

#include "BranchSdkExtern/AllChannelSdkEventHandle.h"
#include "engine/android/AndroidBridge.h"

using namespace BranchSdkExtern;
using channeltest::Strings;
using nlohmann::json;

namespace {

class PublisherFlowTest : public channeltest::ChannelFixture {
protected:
    void PreInit(std::function<void()> callback) {
        AllChannelSdk::CallChannelMethod("PreInitSDK", ChannelArgs{ChannelValue(std::move(callback))});
    }
    // Initialised and logged in, with the answers of this native SDK profile.
    void UsePublisher(const json& publisherSdk) { UseProfile({{"publisherSdk", publisherSdk}}); }
    // As the native SDK would answer, in the next frame.
    void Deliver(const std::string& entry, const std::string& text) {
        engine::AndroidBridge::SendMessageToObject("PqAdObj", entry, text);
        player.StepFrame();
    }
    int CountObjects(const std::string& name) {
        int n = 0;
        for (const auto& root : player.Roots())
            if (root->IsAlive() && root->Name() == name) ++n;
        return n;
    }
};

TEST_F(PublisherFlowTest, TwoPreInitRequestsBeforeAnyAnswer) {
    Strings ran;
    PreInit([&] { ran.push_back("launcher"); });
    PreInit([&] { ran.push_back("game"); });
    EXPECT_EQ(TakeInfo(), (Strings{"=====InitEventListener=====", "gameObject is PqAdObj", "=====InitPQSDK=====",
                                   "=====InitEventListener=====", "=====InitPQSDK====="}));
    EXPECT_EQ(CountObjects("PqAdObj"), 1);
    EXPECT_TRUE(engine::SceneObject::Find("PqAdObj")->SurvivesSceneLoad());
    EXPECT_EQ(device.CallsOf("setGameObjectName").size(), 1u);
    const std::string request = "{\n  \"extData\": null,\n  \"appId\": \"" + settings.appId + "\"\n}";
    EXPECT_EQ(engine::PublisherNativeSdk::RequestTexts("init"), (Strings{request, request}));
    EXPECT_TRUE(ran.empty());

    player.StepFrame();  // both successes arrive; each runs every callback
    EXPECT_EQ(ran, (Strings{"launcher", "game", "launcher", "game"}));
    ASSERT_NE(AllChannelSdk::_eventHandle(), nullptr);
    EXPECT_EQ(&AllChannelSdk::_eventHandle()->Object(), engine::SceneObject::Find("PqAdObj"));
}

TEST_F(PublisherFlowTest, CallbacksRunAgainOnEveryLaterSuccess) {
    Strings ran;
    PreInit([&] { ran.push_back("first"); });
    Settle();
    PreInit([&] { ran.push_back("second"); });
    Settle();
    EXPECT_EQ(ran, (Strings{"first", "first", "second"}));
}

TEST_F(PublisherFlowTest, AppConfigurationIsReadBeforeTheCallbacksRun) {
    UsePublisher({{"appConfig", {{"gameId", 1234}, {"cGameId", nullptr}, {"partnerId", "77"}, {"refer", "x"}}},
                  {"account", {{"token", "tk"}, {"puid", "pu"}, {"uid", "u1"}, {"uname", "玩家"}}}});
    Strings seen;
    PreInit([&] { seen = TakeInfo(); });
    log.Clear();
    player.StepFrame();
    EXPECT_EQ(seen, (Strings{"=====InitPQSDKSuccess=====",
                             "=====LOADPQCONFIG=====,{\"cGameId\":null,\"gameId\":1234,\"partnerId\":\"77\","
                             "\"refer\":\"x\"}",
                             "读取配置：gameid:1234--c:cGameId"}));

    AllChannelSdk::CallChannelMethod("InitSDK");
    Settle();
    EXPECT_EQ(TakeMessages(), (Strings{"9000ΠtkΠpuΠu1Π玩家Π77Π1234ΠΠ77", "2003Π"}));
}

TEST_F(PublisherFlowTest, AnUnreadableConfigurationKeepsTheValuesAndStillRunsTheCallbacks) {
    UsePublisher({{"appConfig", "not json"}});
    int ran = 0;
    PreInit([&] { ++ran; });
    Settle();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
}

TEST_F(PublisherFlowTest, LoginBeforeAnyInitialisationSuccessHasEmptyConfigurationFields) {
    UsePublisher({{"account", {{"token", "t"}, {"puid", "p"}, {"uid", "u"}, {"uname", "n"}}}});
    PreInit(nullptr);
    engine::MainThreadQueue::Clear();  // the SDK has not answered the initialisation yet
    AllChannelSdk::CallChannelMethod("InitSDK");
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "=====LoginPQSDK====="));
    EXPECT_EQ(engine::PublisherNativeSdk::RequestTexts("login"), Strings{"{\n  \"extData\": null\n}"});
    Settle();
    EXPECT_EQ(TakeMessages(), (Strings{"9000ΠtΠpΠuΠnΠΠΠΠ", "2003Π"}));
}

TEST_F(PublisherFlowTest, OneLoginSendsLoginDataThenLoginDoneThenStartsAdverts) {
    UsePublisher({{"account", {{"puid", "p"}, {"uid", "u"}, {"uname", "a" "Π" "b"}}}, {"adSupported", true}});
    Strings order;
    game.onMessage = [&](const std::string& text) {
        order.push_back(text.substr(0, 4) + (device.CallsOf("isAdSupported").empty() ? "" : " after adverts"));
    };
    PreInit(nullptr);
    Settle();
    AllChannelSdk::CallChannelMethod("InitSDK");
    player.StepFrame();
    EXPECT_EQ(order, (Strings{"9000", "2003"}));
    EXPECT_EQ(device.CallsOf("isAdSupported").size(), 1u);
    // No token: an empty second field; "Π" in the name splits it into two fields.
    const auto messages = TakeMessages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "9000ΠΠpΠuΠaΠbΠΠΠΠ");
    int fields = 1;
    for (std::size_t at = 0; (at = messages[0].find("Π", at)) != std::string::npos; at += 2) ++fields;
    EXPECT_EQ(fields, 10) << "the code and nine fields, one more than usual";
}

TEST_F(PublisherFlowTest, AccountSwitchLogoutAndTheLogoutSuccessName) {
    UsePublisher({{"switchAccount", {{"token", "new"}, {"uname", "other"}}}});
    PreInit(nullptr);
    Settle();
    TakeInfo();

    AllChannelSdk::CallChannelMethod("PQSwitchAccount");
    EXPECT_EQ(engine::PublisherNativeSdk::RequestTexts("switchAccount"), Strings{"{\n  \"extData\": null\n}"});
    Settle();
    EXPECT_EQ(TakeMessages(), Strings{"9014"});

    AllChannelSdk::PQLogout();
    Settle();
    EXPECT_EQ(TakeMessages(), Strings{"9015"});
    EXPECT_EQ(TakeInfo(), (Strings{"=====ChangeAccountPQSDKSuccess=====", "=====LogoutPQSDKSuccess====="}));

    // The name starts a new login and does not send 9015.
    AllChannelSdk::CallChannelMethod("PQLogoutSuccess");
    EXPECT_EQ(TakeInfo(), Strings{"=====LoginPQSDK====="});
    EXPECT_EQ(engine::PublisherNativeSdk::RequestTexts("login").size(), 1u);
    EXPECT_TRUE(TakeMessages().empty());
    Settle();
    EXPECT_EQ(TakeMessages(), (Strings{"9000ΠΠΠΠΠΠΠΠ", "2003Π"}));
}

TEST_F(PublisherFlowTest, FailuresAreLoggedAndInitOrLoginFailureQuits) {
    UsePublisher({{"failures",
                   {{"init", {{"code", -5}, {"msg", "boom"}}},
                    {"switchAccount", {{"code", "12"}, {"msg", "no"}}},
                    {"logout", {{"code", "13"}}}}}});
    bool ran = false;
    PreInit([&] { ran = true; });
    TakeInfo();
    Settle();
    EXPECT_FALSE(ran);
    EXPECT_TRUE(player.QuitRequested());
    EXPECT_EQ(TakeInfo(), (Strings{"=====InitPQSDKFail=====", "errCode:-5msg:boom"}));

    AllChannelSdk::PQSwitchAccount();
    AllChannelSdk::PQLogout();
    Settle();
    EXPECT_EQ(TakeInfo(), (Strings{"=====ChangeAccountPQSDKFail=====", "errCode:12msg:no",
                                   "=====LogoutPQSDKFail=====", "errCode:13msg:failed"}));
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(PublisherFlowTest, LoginFailureQuitsWithoutTheFailureLine) {
    UsePublisher({{"failures", {{"login", {{"code", "7"}, {"msg", "denied"}}}}}});
    PreInit(nullptr);
    Settle();
    EXPECT_FALSE(player.QuitRequested());
    TakeInfo();
    AllChannelSdk::CallChannelMethod("InitSDK");
    Settle();
    EXPECT_TRUE(player.QuitRequested());
    EXPECT_EQ(TakeInfo(), (Strings{"=====LoginPQSDK=====", "=====LoginPQSDKFail====="}));
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(PublisherFlowTest, AnUnansweredExitDoesNothing) {
    UsePublisher({{"failures", {{"exitGame", json::object()}}}});
    PreInit(nullptr);
    Settle();
    AllChannelSdk::CallChannelMethod("PQExitGame");
    Settle();
    EXPECT_FALSE(player.QuitRequested());
}

TEST_F(PublisherFlowTest, ExitSuccessQuits) {
    PreInit(nullptr);
    Settle();
    AllChannelSdk::CallChannelMethod("ReqQuit");
    Settle();
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "=====ExitPQSDKSuccess====="));
    EXPECT_TRUE(player.QuitRequested());
}

TEST_F(PublisherFlowTest, AFailureWithoutAMessageEndsItsLineAfterMsg) {
    pellsdk::PellSDKFailBean bean;
    bean.code = "-301";
    AllChannelSdk::PQSDKErr(bean);
    AllChannelSdk::PQSDKErr(pellsdk::PellSDKFailBean{});
    EXPECT_EQ(TakeInfo(), (Strings{"errCode:-301msg:", "errCode:msg:"}));
}

TEST_F(PublisherFlowTest, ADestroyedListenerIsMadeAndRegisteredAgain) {
    PreInit(nullptr);
    Settle();
    engine::SceneObject::Find("PqAdObj")->DestroyNow();
    EXPECT_EQ(AllChannelSdk::_eventHandle(), nullptr);
    PreInit(nullptr);
    EXPECT_EQ(CountObjects("PqAdObj"), 1);
    EXPECT_EQ(device.CallsOf("setGameObjectName").size(), 2u);
    EXPECT_NE(AllChannelSdk::_eventHandle(), nullptr);
}

// A callback whose entry read an empty or null text goes on as for a record whose
// fields are all absent, with a warning where it reads the record, instead of
// failing on the missing record.
TEST_F(PublisherFlowTest, CallbacksWithoutARecordTreatItsFieldsAsAbsent) {
    PreInit(nullptr);
    Settle();
    log.Clear();
    struct Case {
        const char* entry;
        const char* text;
        Strings info;
        Strings messages;
    };
    const Case cases[] = {
        {"CallLoginSuccess", "", {"=====LoginPQSDKSuccess=====", "PQSDK adSupport:False"},
         {"9000ΠΠΠΠΠΠΠΠ", "2003Π"}},
        {"CallPaySuccess", "null", {"=====PayPQSDKSuccess====="}, {"9002Π"}},
        {"CallPayFail", " ", {"=====PayPQSDKFail=====", "errCode:msg:"}, {}},
        {"CallAdComplete", "", {"PQSDK 广告播放成功，发送奖励"}, {}},
        {"CallAdShowFail", "null", {"PQSDK 广告播放失败 errcode: 错误信息："}, {"91003Π1ΠtrueΠΠfalse"}},
        {"CallAdInitFail", "", {"PQSDK 初始化广告Fail errcode: 错误信息："}, {}},
        {"CallInitFail", "", {"=====InitPQSDKFail=====", "errCode:msg:"}, {}},
    };
    for (const auto& c : cases) {
        Deliver(c.entry, c.text);
        EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u) << c.entry;
        EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty()) << c.entry;
        EXPECT_EQ(TakeInfo(), c.info) << c.entry;
        EXPECT_EQ(TakeMessages(), c.messages) << c.entry;
    }
    EXPECT_TRUE(player.QuitRequested());

    // Callbacks that never read their record have nothing to warn of.
    for (const char* entry : {"CallInitSuccess", "CallLoginFail", "CallChangeAccountSuccess", "CallShareSuccess",
                              "CallLogoutSuccess", "CallExitSuccess", "CallActionSuccess", "CallDispatchResult",
                              "CallAdInitSuccess", "CallAdCached", "CallAdShow"}) {
        log.Clear();
        Deliver(entry, "");
        EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty()) << entry;
    }
}

}  // namespace
