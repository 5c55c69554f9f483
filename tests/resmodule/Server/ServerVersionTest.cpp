#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ResManager/Server/Server.h"
#include "engine/core/LogCapture.h"
#include "engine/http/HttpClient.h"
#include "engine/platform/Device.h"
#include "tests/resmodule/Server/ServerFixture.h"

using ResModule::Server;

namespace {

class ServerVersionTest : public ServerFixture {};

TEST_F(ServerVersionTest, MainAndWhiteVersionFiles) {
    struct Case {
        const char* name;
        bool white;
        std::string main;
        std::optional<std::string> second;
        int32_t version;
        bool useWhite;
    };
    const Case cases[] = {
        {"line break after the number", false, "12\n", std::nullopt, 12, false},
        {"blanks and a sign", false, " \t+12 \r\n", std::nullopt, 12, false},
        {"white off: the second file is not asked for", false, "12", "13", 12, false},
        {"white higher", true, "12", "13\n", 13, true},
        {"white equal", true, "12", "12", 12, false},
        {"white lower", true, "12", "11", 12, false},
        {"main zero", false, "0", std::nullopt, 0, false},
        {"main negative", false, "-3", std::nullopt, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResModule::Server::Reset();
        server->ResetCounts();
        Serve("Online/Android/resVer.txt", c.main);
        if (c.second) Serve("Online/Android/resVer_white.txt", *c.second);
        Server::AB_White = c.white;
        ASSERT_TRUE(RunToEnd(Server::GetResVersion(false)));
        EXPECT_EQ(Server::ResVersion, c.version);
        EXPECT_EQ(Server::Use_White_Version, c.useWhite);
        EXPECT_EQ(Requests(Tree("resVer.txt")), 1);
        EXPECT_EQ(Requests(Tree("resVer_white.txt")), c.white ? 1 : 0);
    }
    EXPECT_TRUE(netErrors.empty());
}

TEST_F(ServerVersionTest, VersionOnlyRisesAcrossRunsAndWhiteFlagStays) {
    Serve("Online/Android/resVer.txt", "12");
    Serve("Online/Android/resVer_white.txt", "13");
    Server::AB_White = true;
    ASSERT_TRUE(RunToEnd(Server::GetResVersion(true)));
    EXPECT_EQ(Server::ResVersion, 13);
    EXPECT_TRUE(Server::Use_White_Version);

    // A later run that finds lower numbers, without the white file.
    Serve("Online/Android/resVer.txt", "10");
    Server::AB_White = false;
    ASSERT_TRUE(RunToEnd(Server::GetResVersion(false)));
    EXPECT_EQ(Server::ResVersion, 13);
    EXPECT_TRUE(Server::Use_White_Version);

    // A higher main number raises it; the white flag is never reset.
    Serve("Online/Android/resVer.txt", "20");
    ASSERT_TRUE(RunToEnd(Server::GetResVersion(false)));
    EXPECT_EQ(Server::ResVersion, 20);
    EXPECT_TRUE(Server::Use_White_Version);
}

TEST_F(ServerVersionTest, FailuresAreReportedAndRetriedOneGameSecondApart) {
    Serve("Online/Android/resVer.txt", "12\n");
    server->SetStatus(Tree("resVer.txt"), 404, 3);
    auto task = Start(Server::GetResVersion(false));
    const std::string address = server->Url(Tree("resVer.txt"));

    for (int failure = 1; failure <= 3; ++failure) {
        SCOPED_TRACE(failure);
        ASSERT_TRUE(Pump([&] { return static_cast<int>(netErrors.size()) == failure; }));
        EXPECT_EQ(netErrors.back().text, "HTTP/1.1 404 Not Found for url:" + address);
        EXPECT_DOUBLE_EQ(netErrors.back().time, failure - 1.0);
        // No new request until the pause of one second of game time is over.
        EXPECT_FALSE(Pump([&] { return Requests(Tree("resVer.txt")) > failure; }, 50));
        Advance(0.5);
        EXPECT_FALSE(Pump([&] { return Requests(Tree("resVer.txt")) > failure; }, 50));
        Advance(0.5);
        ASSERT_TRUE(Pump([&] { return Requests(Tree("resVer.txt")) > failure; }));
    }
    ASSERT_TRUE(Pump([&] { return task->Done(); }));
    EXPECT_EQ(Server::ResVersion, 12);
    EXPECT_EQ(netErrors.size(), 3u);
    EXPECT_EQ(Requests(Tree("resVer.txt")), 4);
}

TEST_F(ServerVersionTest, PauseFollowsTheGameClock) {
    server->SetCloseConnection(Tree("resVer.txt"), 1);
    Serve("Online/Android/resVer.txt", "7");
    auto task = Start(Server::GetResVersion(false));
    ASSERT_TRUE(Pump([&] { return netErrors.size() == 1; }));
    EXPECT_NE(netErrors[0].text.find(" for url:" + server->Url(Tree("resVer.txt"))), std::string::npos);
    // With the game paused, real time passing does not end the pause.
    player.SetTimeScale(0);
    Advance(5);
    EXPECT_FALSE(Pump([&] { return Requests(Tree("resVer.txt")) > 1; }, 50));
    player.SetTimeScale(1);
    Advance(1);
    ASSERT_TRUE(Pump([&] { return task->Done(); }));
    EXPECT_EQ(Server::ResVersion, 7);
}

TEST_F(ServerVersionTest, AddressIsBuiltAnewAtEveryAttempt) {
    Serve("Online/Android/resVer.txt", "5");
    Serve("Online/WebGL/resVer.txt", "9");
    engine::Device::Instance().platform = engine::PlatformKind::Android;
    server->SetStatus(Tree("resVer.txt"), 503);
    auto task = Start(Server::GetResVersion(false));
    ASSERT_TRUE(Pump([&] { return netErrors.size() == 1; }));
    engine::Device::Instance().platform = engine::PlatformKind::Web;
    Advance(1);
    ASSERT_TRUE(Pump([&] { return task->Done(); }));
    EXPECT_EQ(Server::ResVersion, 9);
    EXPECT_EQ(Requests(Path("Online/WebGL/resVer.txt")), 1);
}

TEST_F(ServerVersionTest, WhiteFileIsRetriedOnItsOwnAfterTheMainFile) {
    Serve("Online/Android/resVer.txt", "12");
    Serve("Online/Android/resVer_white.txt", "13");
    server->SetStatus(Tree("resVer_white.txt"), 500, 2);
    Server::AB_White = true;
    auto task = Start(Server::GetResVersion(false));
    ASSERT_TRUE(Pump([&] { return netErrors.size() == 1; }));
    EXPECT_EQ(Server::ResVersion, 12);  // the main number is taken at once
    Advance(1);
    ASSERT_TRUE(Pump([&] { return netErrors.size() == 2; }));
    Advance(1);
    ASSERT_TRUE(Pump([&] { return task->Done(); }));
    EXPECT_EQ(Server::ResVersion, 13);
    EXPECT_TRUE(Server::Use_White_Version);
    EXPECT_EQ(Requests(Tree("resVer.txt")), 1);
    EXPECT_EQ(Requests(Tree("resVer_white.txt")), 3);
    for (const auto& e : netErrors) EXPECT_NE(e.text.find("resVer_white.txt"), std::string::npos);
}

TEST_F(ServerVersionTest, TextThatIsNoNumberIsLoggedAndFetchedAgain) {
    engine::LogCapture log;
    for (const std::string body : {"", "twelve", "12 13", "99999999999", "<html>12</html>"}) {
        SCOPED_TRACE(body);
        server->ResetCounts();
        log.Clear();
        Serve("Online/Android/resVer.txt", body);
        auto task = Start(Server::GetResVersion(false));
        ASSERT_TRUE(Pump([&] { return Requests(Tree("resVer.txt")) == 1 && engine::HttpClient::RunningCount() == 0; }));
        EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Server: the resource version file holds no decimal integer for url:" +
                                                         server->Url(Tree("resVer.txt"))));
        EXPECT_FALSE(task->Done());
        EXPECT_EQ(Server::ResVersion, 0);
        // Mended on the server: the next attempt, a second later, takes it.
        Serve("Online/Android/resVer.txt", "4");
        Advance(1);
        ASSERT_TRUE(Pump([&] { return task->Done(); }));
        EXPECT_EQ(Server::ResVersion, 4);
        ResModule::Server::Reset();
    }
    EXPECT_TRUE(netErrors.empty());  // the requests themselves succeeded
}

TEST_F(ServerVersionTest, StoppedTaskReleasesItsRequest) {
    Serve("Online/Android/resVer.txt", "12");
    server->SetDelay(Tree("resVer.txt"));
    auto task = Start(Server::GetResVersion(false));
    ASSERT_TRUE(Pump([&] { return server->HeldCount() == 1; }));
    EXPECT_EQ(engine::HttpClient::RunningCount(), 1u);
    task->Stop();
    EXPECT_EQ(engine::HttpClient::RunningCount(), 0u);
    server->Release();
    player.StepFrame(0);
    EXPECT_EQ(Server::ResVersion, 0);
}

}  // namespace
