#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ResManager/Server/Server.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Player.h"
#include "engine/core/TaskRunner.h"
#include "engine/http/HttpClient.h"
#include "tests/resmodule/ResConfigFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestFiles.h"

// A loopback server whose address is the settings' base address, a player on a
// manual clock, and the server requests' state reset around each test. Frames
// that wait for the network advance no game time, so a test moves the clock only
// where it means to let a pause pass.
class ServerFixture : public ResConfigFixture {
protected:
    struct NetError {
        std::string text;
        double time;  // game time when it was raised
    };

    void SetUp() override {
        ResConfigFixture::SetUp();
        server = std::make_unique<testsupport::LoopbackServer>((root / "www").string());
        auto settings = DefaultSettings();
        settings["remoteUrl"] = server->BaseUrl() + "/game";
        WriteSettings(settings);
        handler = ResModule::Server::OnNetError.Add(
            [this](const std::string& line) { netErrors.push_back({line, player.Time()}); });
    }
    void TearDown() override {
        ResModule::Server::OnNetError.Remove(handler);
        running.clear();
        ResConfigFixture::TearDown();
    }

    // The file's address path on the loopback server, below the base address.
    static std::string Path(const std::string& relative) { return "/game/" + relative; }
    static std::string Tree(const std::string& relative) { return Path("Online/Android/" + relative); }
    void Serve(const std::string& relative, const std::string& content) { server->WriteFile("game/" + relative, content); }
    int Requests(const std::string& path) const { return server->RequestCount(path); }

    std::shared_ptr<engine::TaskRunner> Start(engine::Task task) {
        running.push_back(player.StartTask(std::move(task)));
        return running.back();
    }
    // Frames without game time, waiting on the transfers' sockets in between.
    bool Pump(const std::function<bool()>& condition, int maxFrames = 20000) {
        for (int frame = 0; frame < maxFrames && !condition(); ++frame) {
            player.StepFrame(0);
            engine::HttpClient::Wait(50);
        }
        return condition();
    }
    // Runs a task to its end.
    bool RunToEnd(engine::Task task) {
        auto runner = Start(std::move(task));
        return Pump([&] { return runner->Done(); });
    }
    // Lets game time pass in one frame.
    void Advance(double seconds) { player.StepFrame(seconds); }

    static std::string ReadFile(const std::filesystem::path& path) { return testsupport::TestFiles::Read(path); }

    engine::Player player{std::make_shared<engine::ManualClock>()};
    std::unique_ptr<testsupport::LoopbackServer> server;
    std::vector<NetError> netErrors;
    std::vector<std::shared_ptr<engine::TaskRunner>> running;
    ResModule::Server::NetErrorEvent::HandlerId handler = 0;
};
