#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ResManager/Server/Server.h"
#include "engine/core/LogCapture.h"
#include "engine/http/HttpClient.h"
#include "tests/resmodule/Server/ServerFixture.h"

using ResModule::Server;

namespace {

class ServerBundleListTest : public ServerFixture {
protected:
    static constexpr const char* List =
        R"({"ui/main":{"md5":"aa","size":10,"assets":["A","b"]},"common":{"md5":"bb","size":3,"assets":[]},)"
        R"("Android.abmf":{"md5":"cc","size":7,"assets":["BundleManifest"]}})";
};

TEST_F(ServerBundleListTest, ListOfTheCurrentVersionInFileOrder) {
    Serve("Online/Android/57/abinfo.json", List);
    Server::ResVersion = 57;
    Server::ABInfoDict = std::make_shared<ResModule::ABInfoDict>();
    Server::ABInfoDict->Set("old", {});
    ASSERT_TRUE(RunToEnd(Server::GetResABInfo()));
    ASSERT_TRUE(Server::ABInfoDict);
    EXPECT_EQ(Server::ABInfoDict->Names(), (std::vector<std::string>{"ui/main", "common", "Android.abmf"}));
    const auto* main = Server::ABInfoDict->Find("ui/main");
    ASSERT_TRUE(main);
    EXPECT_EQ(main->md5, "aa");
    EXPECT_EQ(main->size, 10);
    ASSERT_TRUE(main->assets);
    EXPECT_EQ(std::vector<std::string>(main->assets->begin(), main->assets->end()),
              (std::vector<std::string>{"A", "b"}));
    EXPECT_FALSE(Server::ABInfoDict->Contains("UI/MAIN"));  // names compare exactly
    EXPECT_EQ(Server::ResVersion, 57);
}

TEST_F(ServerBundleListTest, BeforeTheVersionIsKnownTheFolderIsZero) {
    Serve("Online/Android/0/abinfo.json", "{}");
    ASSERT_TRUE(RunToEnd(Server::GetResABInfo()));
    ASSERT_TRUE(Server::ABInfoDict);
    EXPECT_TRUE(Server::ABInfoDict->Empty());
    EXPECT_EQ(Requests(Tree("0/abinfo.json")), 1);
}

TEST_F(ServerBundleListTest, FailedRequestIsSentAgainNextFrameToTheSameAddress) {
    Serve("Online/Android/57/abinfo.json", List);
    Server::ResVersion = 57;
    server->SetStatus(Tree("57/abinfo.json"), 404, 2);
    auto task = Start(Server::GetResABInfo());
    ASSERT_TRUE(Pump([&] { return netErrors.size() == 1; }));
    const int64_t failedAt = player.FrameCount();
    EXPECT_EQ(netErrors[0].text, "HTTP/1.1 404 Not Found for url:" + server->Url(Tree("57/abinfo.json")));
    // The version rises meanwhile: the address was built once, at the start.
    Server::ResVersion = 58;
    player.StepFrame(0);
    EXPECT_EQ(engine::HttpClient::RunningCount(), 1u);  // sent again in the very next frame
    EXPECT_EQ(player.FrameCount(), failedAt + 1);
    ASSERT_TRUE(Pump([&] { return task->Done(); }));
    EXPECT_EQ(netErrors.size(), 2u);
    EXPECT_EQ(Requests(Tree("57/abinfo.json")), 3);
    EXPECT_EQ(Requests(Tree("58/abinfo.json")), 0);
    ASSERT_TRUE(Server::ABInfoDict);
    EXPECT_EQ(Server::ABInfoDict->Size(), 3u);
    EXPECT_DOUBLE_EQ(player.Time(), 0);  // no pause of its own
}

TEST_F(ServerBundleListTest, UnreadableListIsLoggedAndFetchedAgainASecondLater) {
    engine::LogCapture log;
    const std::string address = server->Url(Tree("0/abinfo.json"));
    for (const std::string body : {"", "null", "[1,2]", R"({"a":{"size":"big"}})", "{\"a\":"}) {
        SCOPED_TRACE(body);
        server->ResetCounts();
        log.Clear();
        Serve("Online/Android/0/abinfo.json", body);
        auto task = Start(Server::GetResABInfo());
        ASSERT_TRUE(Pump([&] { return Requests(Tree("0/abinfo.json")) == 1 && engine::HttpClient::RunningCount() == 0; }));
        ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
        EXPECT_TRUE(log.HasFragment(engine::LogLevel::Error, "Server: the bundle list is "));
        EXPECT_TRUE(log.HasFragment(engine::LogLevel::Error, " for url:" + address));
        EXPECT_FALSE(task->Done());
        EXPECT_FALSE(Server::ABInfoDict);
        EXPECT_FALSE(Pump([&] { return Requests(Tree("0/abinfo.json")) > 1; }, 50));
        Serve("Online/Android/0/abinfo.json", List);
        Advance(1);
        ASSERT_TRUE(Pump([&] { return task->Done(); }));
        ASSERT_TRUE(Server::ABInfoDict);
        EXPECT_EQ(Server::ABInfoDict->Size(), 3u);
        Server::ABInfoDict.reset();
    }
}

class ServerDownloadTest : public ServerFixture {};

TEST_F(ServerDownloadTest, RequestIntoThePersistentFileOfTheCurrentVersion) {
    Serve("Online/Android/57/ui/main", "bundle bytes");
    Server::ResVersion = 57;
    auto request = Server::GetDownloadFileReq("ui/main");
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->IsSent());
    EXPECT_EQ(request->Url(), server->Url(Tree("57/ui/main")));
    const std::filesystem::path target = root / "persistent" / "res" / "ui" / "main";
    EXPECT_EQ(request->FilePath(), target.string());
    Server::ResVersion = 58;  // the address was fixed when the request was made
    request->Send();
    ASSERT_TRUE(Pump([&] { return request->IsDone(); }));
    EXPECT_TRUE(Server::CheckResult(*request));
    EXPECT_EQ(ReadFile(target), "bundle bytes");
    EXPECT_TRUE(request->Text().empty());
    EXPECT_TRUE(netErrors.empty());
}

TEST_F(ServerDownloadTest, FailedDownloadReportsAndLeavesTheOldFile) {
    std::filesystem::create_directories(root / "persistent" / "res");
    std::ofstream(root / "persistent" / "res" / "common") << "old";
    server->SetCutBody(Tree("3/common"), 4);
    Serve("Online/Android/3/common", "new content");
    Server::ResVersion = 3;
    auto request = Server::GetDownloadFileReq("common");
    request->Send();
    ASSERT_TRUE(Pump([&] { return request->IsDone(); }));
    EXPECT_FALSE(Server::CheckResult(*request));
    ASSERT_EQ(netErrors.size(), 1u);
    EXPECT_TRUE(netErrors[0].text.ends_with(" for url:" + server->Url(Tree("3/common"))));
    EXPECT_EQ(ReadFile(root / "persistent" / "res" / "common"), "old");
}

TEST_F(ServerDownloadTest, NameThatLeavesTheFolderIsRefusedWithoutTouchingDiskOrNetwork) {
    Serve("Online/Android/0/x", "x");
    for (const std::string& name : std::vector<std::string>{"../outside", "ui/../../outside", "/tmp/outside", "", "a//b", "./a", "a\\..\\b",
                                   "ui/", std::string("a\nb")}) {
        SCOPED_TRACE(name);
        netErrors.clear();
        auto request = Server::GetDownloadFileReq(name);
        ASSERT_TRUE(request);
        EXPECT_FALSE(request->IsSent());
        EXPECT_TRUE(request->FilePath().empty());
        request->Send();
        // Done only in the next frame's poll, so a caller that retries at once still yields.
        EXPECT_TRUE(request->StillRunning());
        player.StepFrame(0);
        ASSERT_TRUE(request->IsDone());
        EXPECT_EQ(request->Result(), engine::WebRequestResult::DataProcessingError);
        EXPECT_FALSE(Server::CheckResult(*request));
        ASSERT_EQ(netErrors.size(), 1u);
        EXPECT_EQ(netErrors[0].text, "a file name that leaves the res folder is refused for url:" + request->Url());
    }
    EXPECT_EQ(Requests(Tree("0/x")), 0);
    EXPECT_FALSE(std::filesystem::exists(root / "outside"));
    EXPECT_FALSE(std::filesystem::exists(root / "persistent" / "outside"));
    EXPECT_FALSE(std::filesystem::exists(root / "persistent" / "res"));
}

}  // namespace
