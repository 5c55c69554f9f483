#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <optional>
#include <string>
#include <vector>
#include <thread>

#include "engine/http/DownloadFinisher.h"

using engine::DownloadFinisher;

namespace {

// A piece of work that runs until its gate opens.
struct GatedWork {
    std::promise<void> started;
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    std::atomic<bool> ended{false};

    auto Work(bool result) {
        return [this, result] {
            started.set_value();
            open.wait();
            ended = true;
            return result;
        };
    }
};

TEST(DownloadFinisherTest, WorkRunsOffTheCallersThreadAndAQueuedJobCanBeDropped) {
    std::atomic<int> wakes{0};
    std::optional<DownloadFinisher> owner(std::in_place, [&] { ++wakes; });
    DownloadFinisher& finisher = *owner;
    GatedWork slow;
    auto running = finisher.Start(slow.Work(false));
    slow.started.get_future().wait();  // Start came back while the work still runs
    bool queuedRan = false;
    auto queued = finisher.Start([&] { return queuedRan = true; });
    EXPECT_FALSE(running->Done());
    EXPECT_FALSE(queued->Done());

    finisher.Cancel(*queued);  // its one thread is busy: the job has not begun
    slow.gate.set_value();
    auto last = finisher.Start([] { return true; });
    while (!last->Done()) std::this_thread::yield();
    EXPECT_TRUE(running->Done());
    EXPECT_FALSE(running->Succeeded());
    EXPECT_TRUE(last->Succeeded());
    EXPECT_FALSE(queuedRan);
    EXPECT_FALSE(queued->Done());
    owner.reset();  // a job is done before its wake-up call: the end waits for both
    EXPECT_EQ(wakes, 2);
}

TEST(DownloadFinisherTest, CancelWaitsForARunningJobAndTheEndFinishesWhatWasStarted) {
    GatedWork slow;
    std::atomic<bool> laterRan{false};
    {
        DownloadFinisher finisher;
        auto job = finisher.Start(slow.Work(true));
        slow.started.get_future().wait();
        std::thread opener([&] { slow.gate.set_value(); });
        finisher.Cancel(*job);  // what it works on is not handed back while it runs
        EXPECT_TRUE(slow.ended);
        opener.join();
        finisher.Start([&] { return laterRan = true; });
    }
    EXPECT_TRUE(laterRan);
}

TEST(DownloadFinisherTest, UrgentJobsGoBeforeTheBackgroundOnesInTheOrderTheyCame) {
    GatedWork slow;
    std::vector<std::string> order;  // written by the finisher's thread only
    DownloadFinisher finisher;
    finisher.Start(slow.Work(true));
    slow.started.get_future().wait();
    const auto job = [&](std::string name) {
        return [&order, name] {
            order.push_back(name);
            return true;
        };
    };
    using Urgency = DownloadFinisher::Urgency;
    finisher.Start(job("sync 1"), Urgency::Background);
    finisher.Start(job("commit 1"));
    finisher.Start(job("sync 2"), Urgency::Background);
    auto last = finisher.Start(job("commit 2"));
    slow.gate.set_value();
    auto end = finisher.Start(job("end"), Urgency::Background);
    while (!end->Done()) std::this_thread::yield();
    EXPECT_EQ(order, (std::vector<std::string>{"commit 1", "commit 2", "sync 1", "sync 2", "end"}));
}

}  // namespace
