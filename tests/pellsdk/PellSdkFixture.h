#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/android/SimulatedDevice.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Player.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Device.h"
#include "RecordingListener.h"

namespace pellsdktest {

// A fresh simulated phone with a player driven by hand; the device keeps its log.
class PellSdkFixture : public ::testing::Test {
protected:
    PellSdkFixture() { ResetWorld(); }
    ~PellSdkFixture() override { ResetWorld(); }

    // A listener on a new root object of that name.
    RecordingListener& MakeListener(const std::string& objectName) {
        return engine::SceneObject::Create(objectName).AddComponent<RecordingListener>();
    }

    engine::SimulatedDevice& device = engine::SimulatedDevice::Instance();
    engine::Player player{std::make_shared<engine::ManualClock>()};
    engine::LogCapture log;

private:
    static void ResetWorld() {
        engine::MainThreadQueue::Clear();
        engine::SimulatedDevice::Reset();
        engine::Device::Reset();
    }
};

}  // namespace pellsdktest
