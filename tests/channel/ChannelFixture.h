#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "BranchSdkExtern/AllChannelSdk.h"
#include "BranchSdkExtern/AllChannelSdkEventHandle.h"
#include "BranchSdkExtern/ChannelSettings.h"
#include "engine/android/SimulatedDevice.h"
#include "engine/android/sim/AppActivityClass.h"
#include "engine/android/sim/PublisherNativeSdk.h"
#include "engine/core/Behaviour.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Player.h"
#include "engine/core/Preferences.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Device.h"
#include "sdk/Android/PellSDK.h"

namespace channeltest {

using Strings = std::vector<std::string>;

// The game's main behaviour as far as the channel sees it: it keeps every result message.
class GameReceiver : public engine::Behaviour {
public:
    GameReceiver() {
        RegisterMessage("BridgeReceiveSDK", [this](const std::string& text) {
            messages.push_back(text);
            if (onMessage) onMessage(text);
        });
    }
    Strings messages;
    std::function<void(const std::string&)> onMessage;
};

// A fresh phone: the publisher's native SDK and the app's activity class installed, the
// channel's state reset, and a game component registered for result messages.
class ChannelFixture : public ::testing::Test {
protected:
    ChannelFixture() {
        ResetWorld();
        UseProfile(nlohmann::json::object());
        BranchSdkExtern::AllChannelSdk::ResetState(settings);
        BranchSdkExtern::AllChannelSdk::Init(&game);
        pellsdk::PellSDK::GetInstance();  // made once per process; its start-up line is not the test's
        log.Clear();
    }
    ~ChannelFixture() override {
        ResetWorld();
        std::filesystem::remove_all(dataDir);
    }

    // Loads a device profile (publisher SDK answers under "publisherSdk", activity
    // answers under "appActivity") and installs both stand-ins again.
    void UseProfile(const nlohmann::json& profile) {
        engine::Device::LoadProfile(profile);
        engine::Device::Instance().persistentDataDir = dataDir.string();
        engine::Preferences::Reload();
        engine::PublisherNativeSdk::Install();
        engine::AppActivityClass::Install(settings.activityClassName);
        // The reinstalled SDK has forgotten the listener's name.
        if (auto* listener = BranchSdkExtern::AllChannelSdk::_eventHandle()) listener->Init();
    }

    // Runs frames until the native SDK has nothing more to deliver.
    void Settle() {
        for (int i = 0; i < 10 && !engine::MainThreadQueue::Empty(); ++i) player.StepFrame();
    }

    // Result messages received since the last call.
    Strings TakeMessages() {
        Strings out;
        out.swap(game.messages);
        return out;
    }

    // Info lines since the last call, in order.
    Strings TakeInfo() {
        auto lines = log.Texts(engine::LogLevel::Info);
        log.Clear();
        return lines;
    }

    engine::SimulatedDevice& device = engine::SimulatedDevice::Instance();
    engine::Player player{std::make_shared<engine::ManualClock>()};
    engine::LogCapture log;
    BranchSdkExtern::ChannelSettings settings;
    GameReceiver& game = engine::SceneObject::Create("GameMain").AddComponent<GameReceiver>();

private:
    static void ResetWorld() {
        engine::MainThreadQueue::Clear();
        engine::SimulatedDevice::Reset();
        engine::Device::Reset();
        engine::Preferences::Reload();
    }

    std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("channel-test-" + std::to_string(::getpid()));
};

}  // namespace channeltest
