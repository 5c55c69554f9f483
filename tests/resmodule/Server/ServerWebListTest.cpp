#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ResManager/Config/ResConfig.h"
#include "ResManager/Server/Server.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/Device.h"
#include "tests/resmodule/Server/ServerFixture.h"

using ResModule::Server;

namespace {

// A web build: its packaged data lies on the web server and is read like a remote file.
class ServerWebListTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        ResModule::ResConfig::GetInstance();  // the settings are read before the folder moves
        engine::Device::Instance().packagedDataDir = server->Url("/package");
        engine::Device::Instance().platform = engine::PlatformKind::Web;
    }
    void ServeList(const std::string& name, const std::string& text) { server->WriteFile("package/res/" + name, text); }

    struct Answer {
        int calls = 0;
        int32_t version = -1;
        std::string json;
    };
    Answer Read() {
        Answer answer;
        EXPECT_TRUE(RunToEnd(Server::GetABInfo_WebGL([&](int32_t version, const std::string& json) {
            ++answer.calls;
            answer.version = version;
            answer.json = json;
        })));
        EXPECT_EQ(answer.calls, 1);
        return answer;
    }

    static constexpr const char* Json = R"({"a":{"md5":"x","size":1,"assets":["{}"]}})";
};

TEST_F(ServerWebListTest, VersionAfterTheLastBrace) {
    struct Case {
        std::string text;
        int32_t version;
        std::string json;
    };
    const std::string j = Json;
    const Case cases[] = {
        {j + "57", 57, j},
        {j, 0, j},
        {j + " 57\n", 57, j},
        {j + "\n", 0, j},  // a line break after the JSON alone is no version
        {j + "-2", -2, j},
        {"", 0, ""},
        {"no brace 12", 0, ""},  // nothing before position 0; the text is no number
    };
    engine::LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ServeList("abinfo.json", c.text);
        const Answer answer = Read();
        EXPECT_EQ(answer.version, c.version);
        EXPECT_EQ(answer.json, c.json);
    }
    // Only the case whose trailer is not a number was logged.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"Server: no resource version after the packaged bundle list for url:" +
                                        server->Url("/package/res/abinfo.json")}));
    EXPECT_EQ(Server::ResVersion, 0);
    EXPECT_FALSE(Server::ABInfoDict);
}

TEST_F(ServerWebListTest, WhiteListOnlyWhenItsVersionIsHigher) {
    struct Case {
        const char* name;
        bool white;
        std::optional<int> second;
        int32_t version;
        bool fromWhite;
    };
    const Case cases[] = {
        {"white off", false, 58, 57, false},
        {"white equal", true, 57, 57, false},
        {"white lower", true, 3, 57, false},
        {"white higher", true, 58, 58, true},
    };
    const std::string white = R"({"w":{"md5":"y","size":2,"assets":[]}})";
    ServeList("abinfo.json", std::string(Json) + "57");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResModule::Server::Reset();
        server->ResetCounts();
        if (c.second) ServeList("abinfo_white.json", white + std::to_string(*c.second));
        Server::AB_White = c.white;
        const Answer answer = Read();
        EXPECT_EQ(answer.version, c.version);
        EXPECT_EQ(answer.json, c.fromWhite ? white : std::string(Json));
        EXPECT_EQ(Server::Use_White_Version, c.fromWhite);
        EXPECT_EQ(server->RequestCount("/package/res/abinfo_white.json"), c.white ? 1 : 0);
        EXPECT_EQ(Server::ResVersion, 0);
    }
}

TEST_F(ServerWebListTest, FailedReadIsRetriedASecondLater) {
    ServeList("abinfo.json", std::string(Json) + "9");
    server->SetStatus("/package/res/abinfo.json", 404, 1);
    Answer answer;
    auto task = Start(Server::GetABInfo_WebGL([&](int32_t version, const std::string&) {
        ++answer.calls;
        answer.version = version;
    }));
    ASSERT_TRUE(Pump([&] { return netErrors.size() == 1; }));
    EXPECT_EQ(netErrors[0].text, "HTTP/1.1 404 Not Found for url:" + server->Url("/package/res/abinfo.json"));
    EXPECT_FALSE(Pump([&] { return server->RequestCount("/package/res/abinfo.json") > 1; }, 50));
    Advance(1);
    ASSERT_TRUE(Pump([&] { return task->Done(); }));
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.version, 9);
}

}  // namespace
