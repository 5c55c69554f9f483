#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/android/AndroidBridge.h"
#include "engine/android/SimulatedDevice.h"
#include "engine/android/UiThread.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/Device.h"

using namespace engine;

namespace {

TEST(UiThreadTest, RunsPostedFunctionsInOrderOnOneOtherThread) {
    UiThread ui;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    std::vector<bool> current;
    for (int i = 0; i < 5; ++i)
        ui.Post([&, i] {
            order.push_back(i);
            threads.push_back(std::this_thread::get_id());
            current.push_back(ui.IsCurrent());
        });
    ui.WaitIdle();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_NE(threads[0], std::this_thread::get_id());
    for (auto id : threads) EXPECT_EQ(id, threads[0]);
    EXPECT_EQ(current, std::vector<bool>(5, true));
    EXPECT_FALSE(ui.IsCurrent());
    EXPECT_EQ(ui.CompletedCount(), 5);
}

TEST(UiThreadTest, AFailingFunctionIsLoggedAndTheNextStillRuns) {
    LogCapture log;
    UiThread ui;
    std::promise<void> second;
    ui.Post([] { throw std::runtime_error("boom"); });
    ui.Post([&] { second.set_value(); });
    second.get_future().get();
    ui.WaitIdle();
    EXPECT_TRUE(log.Has(LogLevel::Error, "Exception in work on the UI thread: boom"));
}

TEST(UiThreadTest, StopRunsWhatIsQueuedIncludingWorkPostedMeanwhileAndPostRestarts) {
    UiThread ui;
    std::promise<void> release;
    auto gate = release.get_future().share();
    std::vector<int> ran;
    std::mutex m;
    ui.Post([&, gate] {
        gate.wait();
        ui.Post([&] { std::lock_guard l(m); ran.push_back(2); });  // posted from its own work
        std::lock_guard l(m);
        ran.push_back(1);
    });
    std::thread stopper([&] { ui.Stop(); });
    release.set_value();
    stopper.join();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));

    std::promise<std::thread::id> again;
    ui.Post([&] { again.set_value(std::this_thread::get_id()); });
    EXPECT_NE(again.get_future().get(), std::this_thread::get_id());
}

TEST(UiThreadTest, DestroyedByItsOwnWorkItStillRunsWhatIsQueuedAndEnds) {
    auto ui = std::make_unique<UiThread>();
    std::promise<void> release;
    auto gate = release.get_future().share();
    std::promise<void> last;
    ui->Post([&, gate] {
        gate.wait();
        ui.reset();
    });
    ui->Post([&] { last.set_value(); });
    release.set_value();
    last.get_future().get();
    EXPECT_EQ(ui, nullptr);
}

TEST(UiThreadTest, BridgeRunsOnTheActivityUiThreadAndRecordsTheCall) {
    Device::Reset();
    SimulatedDevice::Reset();
    std::promise<bool> onUi;
    AndroidBridge::RunOnUiThread([&] { onUi.set_value(SimulatedDevice::Instance().UiThread().IsCurrent()); });
    EXPECT_TRUE(onUi.get_future().get());
    auto calls = SimulatedDevice::Instance().CallsOf("runOnUiThread");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, "call");
    SimulatedDevice::Reset();
}

}  // namespace
