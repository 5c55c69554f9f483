#include <memory>
#include <string>

#include "BranchSdkExtern/ChannelIndexError.h"
#include "engine/http/WebRequest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"
#include "tests/resmodule/Launcher/LauncherFixture.h"
#include "tests/support/HttpPump.h"

using ResModule::HotUpdate;
using State = ResModule::HotUpdate::State;

namespace {

// The launcher scene built, its behaviour created but not started.
class HotUpdateTest : public LauncherFixture {
protected:
    void SetUp() override {
        LauncherFixture::SetUp();
        Pack(Description());
        StartLauncher();
    }
};

TEST_F(HotUpdateTest, SceneIsWiredAndCreationHidesTheProgressBarAndTheAlert) {
    EXPECT_FALSE(Shown("Canvas/Progress"));
    EXPECT_FALSE(Shown("Canvas/Alert"));
    EXPECT_EQ(launcher->progress.Get(), Find("Canvas/Progress")->GetComponent<engine::Slider>());
    EXPECT_EQ(launcher->alertRoot.lock().get(), Find("Canvas/Alert"));
    EXPECT_EQ(launcher->alertConfirm.Get(), Find("Canvas/Alert/Confirm/Label")->GetComponent<engine::Text>());
    ASSERT_TRUE(Find(ResModule::LauncherScene::LauncherObjectName));
    Find("Canvas/Ani")->SetActive(false);
    player.StepFrame();  // start: the slider's place, the animation, the pre-initialisation request
    EXPECT_EQ(launcher->slider.Get()->AnchoredPosition(), (engine::Vector2{0, 50}));
    EXPECT_TRUE(Shown("Canvas/Ani"));
    EXPECT_EQ(engine::Device::Instance().sleepTimeout, engine::Device::ScreenSleepNever);
    EXPECT_EQ(engine::SimulatedDevice::Instance().CallsOf("init").size(), 1u);
}

TEST_F(HotUpdateTest, StateLabelFollowsOnlyChangesOfTheState) {
    EXPECT_EQ(launcher->StateLabel(State::ResVerSync), "Checking the version");
    EXPECT_EQ(launcher->StateLabel(State::ABInfoSync), "Working out the download");
    EXPECT_EQ(launcher->StateLabel(State::Downloading), "Downloading");
    EXPECT_EQ(launcher->StateLabel(State::Complete), "Complete");
    EXPECT_EQ(launcher->StateLabel(State::Undef), "");
    EXPECT_EQ(launcher->StateLabel(static_cast<State>(9)), "");

    launcher->stateLabel.Get()->SetValue("untouched");
    launcher->CurState(State::Undef);  // the same value: nothing happens
    EXPECT_EQ(LabelText("Canvas/StateLabel"), "untouched");
    launcher->CurState(State::Downloading);
    EXPECT_EQ(launcher->CurState(), State::Downloading);
    EXPECT_EQ(LabelText("Canvas/StateLabel"), "Downloading");
}

TEST_F(HotUpdateTest, ConfirmButtonRunsTheActionOrMarksTheAlertConfirmed) {
    auto access = Access();
    Find("Canvas/Alert")->SetActive(true);
    Click("Confirm");
    EXPECT_FALSE(Shown("Canvas/Alert"));
    EXPECT_TRUE(access.AlertConfirmed());

    auto fresh = ResModule::HotUpdateTestAccess(engine::SceneObject::Create("Other").AddComponent<HotUpdate>());
    int ran = 0;
    fresh.SetConfirmAction([&] { ++ran; });
    Find("Other")->GetComponent<HotUpdate>()->OnClickAlertConfirm();
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(fresh.AlertConfirmed());

    EXPECT_FALSE(engine::Device::Instance().quitRequested);
    Find("Canvas/Alert")->SetActive(true);
    Click("Cancel");
    EXPECT_TRUE(engine::Device::Instance().quitRequested);
}

TEST_F(HotUpdateTest, MessageEntrySplitsOnHashesElsePi) {
    const std::pair<const char*, std::pair<const char*, const char*>> cases[] = {
        {"SetPlayerPrefs##k1##v1", {"k1", "v1"}},
        {"SetPlayerPrefs\xCE\xA0k2\xCE\xA0v2", {"k2", "v2"}},
        {"SetPlayerPrefs##k3\xCE\xA0x##v3", {"k3\xCE\xA0x", "v3"}},  // "##" wins over "Π"
        {"SetPlayerPrefs##k4##", {"k4", ""}},
    };
    for (const auto& [msg, pref] : cases) {
        engine::SceneObject::SendMessageTo(ResModule::LauncherScene::LauncherObjectName, "BridgeReceiveSDK", msg);
        EXPECT_EQ(engine::Preferences::GetString(pref.first, "<none>"), pref.second) << msg;
    }

    engine::Device::Instance().clipboard = "old";
    launcher->BridgeReceiveSDK("SetSystemClipboardData##");  // one empty text
    EXPECT_EQ(engine::Device::Instance().clipboard, "");

    launcher->BridgeReceiveSDK("InitSDK");  // an empty argument array
    EXPECT_EQ(engine::SimulatedDevice::Instance().CallsOf("login").size(), 1u);

    EXPECT_THROW(launcher->BridgeReceiveSDK("SetPlayerPrefs"), BranchSdkExtern::ChannelIndexError);

    log.Clear();
    launcher->BridgeReceiveSDK("");
    launcher->BridgeReceiveSDK(std::nullopt);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "BridgeReceive msg is null"), 2);
    EXPECT_EQ(log.AllTexts().size(), 2u);
}

TEST_F(HotUpdateTest, MobileDataAlertShowsTheSizeInMegabytes) {
    Access().ShowMobileDataAlert(int64_t(12.5 * 1048576));
    EXPECT_TRUE(Shown("Canvas/Alert"));
    EXPECT_EQ(LabelText("Canvas/Alert/Title"), "Update");
    EXPECT_EQ(LabelText("Canvas/Alert/Content"), "Download 12.50MB over mobile data?");
    EXPECT_EQ(LabelText("Canvas/Alert/Cancel/Label"), "Quit");
    EXPECT_EQ(LabelText("Canvas/Alert/Confirm/Label"), "Go on");
}

TEST_F(HotUpdateTest, ProgressCountsFinishedBytesAndRequestsInFlight) {
    // A request that has half of its announced 2^20 bytes.
    server->WriteFile("big.bin", std::string(1 << 20, 'x'));
    server->SetStall("/big.bin", 1 << 19);
    auto request = engine::WebRequest::GetToFile(server->Url("/big.bin"), (root / "big.bin").string());
    request->Send();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return request->DownloadedBytes() == (1u << 19); }));
    ASSERT_FLOAT_EQ(request->DownloadProgress(), 0.5f);

    Access().ShowProgress(2 << 20, 4 << 20, "big", 1 << 20, request.get());
    EXPECT_FLOAT_EQ(launcher->progress.Get()->Value(), 0.625f);
    EXPECT_EQ(LabelText("Canvas/Progress/ProgressLabel"), "2.50MB/4.00MB");

    Access().ShowProgress(4 << 20, 4 << 20, "big", 1 << 20, nullptr);
    EXPECT_FLOAT_EQ(launcher->progress.Get()->Value(), 1.f);
    EXPECT_EQ(LabelText("Canvas/Progress/ProgressLabel"), "4.00MB/4.00MB");
    server->Release();
}

TEST_F(HotUpdateTest, ProgressTextIsMadeOnlyWhenTheProgressChanges) {
    auto* label = Find("Canvas/Progress/ProgressLabel")->GetComponent<engine::Text>();
    Access().ShowProgress(1 << 20, 4 << 20, "big", 1 << 20, nullptr);
    EXPECT_EQ(label->Value(), "1.00MB/4.00MB");
    label->SetValue("kept");
    Access().ShowProgress(1 << 20, 4 << 20, "big", 1 << 20, nullptr);  // a frame with nothing new
    EXPECT_EQ(label->Value(), "kept");
    Access().ShowProgress(3 << 20, 4 << 20, "big", 1 << 20, nullptr);
    EXPECT_EQ(label->Value(), "3.00MB/4.00MB");
}

}  // namespace
