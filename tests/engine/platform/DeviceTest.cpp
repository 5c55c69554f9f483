/*
 * Loads a profile into the one shared Device and lets a task quit a running Player. The Device
 * outlives each test, so both tests reset it at the end to keep their values from reaching the
 * next one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/ManualClock.h"
#include "engine/core/Player.h"
#include "engine/platform/Device.h"

using namespace engine;

namespace {

TEST(DeviceTest, ProfileSetsValuesAndResetsTheRest) {
    // Set before the load and not named in the profile, so it must be back at 0 afterwards.
    Device::Instance().vibrationCount = 3;
    Device::LoadProfile(nlohmann::json::parse(R"({
        "platform": "Linux", "systemLanguage": 6, "reachability": "mobile",
        "appVersion": "2.3.4", "screenHeight": 2400, "screenWidth": 1080,
        "safeArea": {"x": 0, "y": 0, "width": 1080, "height": 2300},
        "hasCurrentActivity": false, "custom": {"a": 1}})"));
    const Device& d = Device::Instance();
    EXPECT_EQ(d.platform, PlatformKind::Linux);
    EXPECT_EQ(d.systemLanguage, 6);
    EXPECT_EQ(d.reachability, NetworkReachability::MobileData);
    EXPECT_EQ(d.appVersion, "2.3.4");
    EXPECT_FLOAT_EQ(d.safeArea.height, 2300);
    EXPECT_FALSE(d.hasCurrentActivity);
    // A member without a field of its own can still be read from the kept profile.
    EXPECT_EQ(d.profile["custom"]["a"], 1);
    EXPECT_EQ(d.vibrationCount, 0);
    Device::Reset();
}

TEST(DeviceTest, QuitEndsThePlayerLoop) {
    Device::Reset();
    Player player(std::make_shared<ManualClock>());
    player.StartTask([]() -> Task {
        co_await NextFrame();
        co_await NextFrame();
        Device::Instance().Quit();
    }());
    // The first frame resumes the task up to its second wait and the second frame reaches Quit, so
    // 2 of the 100 frames allowed are run.
    EXPECT_EQ(player.Run(100), 2);  // the first step ran before the loop
    Device::Reset();
}

}  // namespace
