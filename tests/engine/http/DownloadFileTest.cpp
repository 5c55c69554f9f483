#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <system_error>

#include "engine/http/DownloadFile.h"
#include "engine/http/DownloadFinisher.h"
#include "engine/platform/Device.h"
#include "tests/engine/http/HttpFixture.h"

using engine::DownloadFile;
using engine::DownloadFinisher;
using namespace httptest;

namespace {

constexpr std::size_t Step = 4096;

class DownloadFileTest : public ::testing::Test {
protected:
    DownloadFileTest() { engine::Device::Reset(); }
    ~DownloadFileTest() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Holds the finisher's one thread until Open is called.
    std::shared_ptr<DownloadFinisher::Job> HoldFinisher() {
        return finisher->Start([this] {
            gate.wait();
            return true;
        });
    }

    // The body in pieces of a kilobyte.
    static void WriteBody(DownloadFile& file, const std::string& body) {
        for (std::size_t at = 0; at < body.size(); at += 1024) ASSERT_TRUE(file.Write(body.data() + at, std::min<std::size_t>(1024, body.size() - at)));
    }

    static std::string Body(std::size_t size) {
        std::string body(size, '\0');
        for (std::size_t i = 0; i < size; ++i) body[i] = static_cast<char>('a' + i % 26);
        return body;
    }

    void Open() { gateOpen.set_value(); }

    // How many jobs ran, once all have: a job is done before its wake-up call, so the
    // finisher is ended first (what it worked on must be gone or committed).
    int JobsRun() {
        finisher.reset();
        return jobsRun;
    }

    fs::path dir = MakeScratchDir();
    std::atomic<int> jobsRun{0};
    std::promise<void> gateOpen;
    std::shared_future<void> gate = gateOpen.get_future().share();
    // Declared last, so that it finishes its jobs while the rest still stands.
    std::optional<DownloadFinisher> finisher{std::in_place, [this] { ++jobsRun; }};
};

// What arrived goes to disk while the body still comes, and the file is whole.
TEST_F(DownloadFileTest, SyncsWhatArrivedOnTheFinisherAndCommitsTheWholeBody) {
    const std::string body = Body(10 * Step + 100);
    DownloadFile file((dir / "a/b.bin").string());
    ASSERT_TRUE(file.Open(&*finisher, Step));
    WriteBody(file, body.substr(0, Step));
    // The sync of the first step runs while the rest has not come yet.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (jobsRun == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    ASSERT_EQ(jobsRun.load(), 1);
    WriteBody(file, body.substr(Step));
    auto commit = finisher->Start([&] { return file.Commit(); });
    while (!commit->Done()) std::this_thread::yield();
    EXPECT_TRUE(commit->Succeeded());
    EXPECT_EQ(ReadAll(dir / "a/b.bin"), body);
    EXPECT_EQ(Entries(dir / "a"), std::vector<std::string>{"b.bin"});
}

// A commit goes before a waiting sync of its own file, which then has nothing to do:
// it must not touch the closed file (nor whatever got its descriptor since).
TEST_F(DownloadFileTest, ACommitDropsTheSyncThatWaitsBehindIt) {
    const std::string body = Body(3 * Step);
    DownloadFile file((dir / "c.bin").string());
    ASSERT_TRUE(file.Open(&*finisher, Step));
    auto hold = HoldFinisher();
    WriteBody(file, body);  // its sync waits behind the held thread
    auto commit = finisher->Start([&] { return file.Commit(); });
    Open();
    while (!commit->Done()) std::this_thread::yield();
    EXPECT_TRUE(commit->Succeeded());
    EXPECT_EQ(ReadAll(dir / "c.bin"), body);
    EXPECT_EQ(JobsRun(), 2);  // the hold and the commit: no sync, now or at the end
}

// A transfer that breaks while its sync waits leaves nothing behind.
TEST_F(DownloadFileTest, ADiscardWhileASyncWaitsRemovesTheStagedFile) {
    {
        DownloadFile file((dir / "d.bin").string());
        ASSERT_TRUE(file.Open(&*finisher, Step));
        auto hold = HoldFinisher();
        WriteBody(file, Body(2 * Step));
        file.Discard();
        Open();
    }
    EXPECT_EQ(JobsRun(), 1);  // the hold only
    EXPECT_TRUE(Entries(dir).empty());
}

}  // namespace
