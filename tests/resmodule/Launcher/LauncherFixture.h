#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BranchSdkExtern/AllChannelSdk.h"
#include "BranchSdkExtern/ChannelSettings.h"
#include "ResManager/Config/ResConfig.h"
#include "ResManager/Launcher/HotUpdate.h"
#include "ResManager/Launcher/LauncherScene.h"
#include "ResManager/Manager/ResManager.h"
#include "ResManager/Server/Server.h"
#include "engine/android/SimulatedDevice.h"
#include "engine/android/sim/AppActivityClass.h"
#include "engine/android/sim/PublisherNativeSdk.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Player.h"
#include "engine/core/Preferences.h"
#include "engine/core/SceneObject.h"
#include "engine/crash/CrashReporter.h"
#include "engine/http/HttpClient.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/resmodule/Launcher/HotUpdateTestAccess.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestFiles.h"
#include "tools/packer/DescriptionReader.h"
#include "tools/packer/Packer.h"

// A phone with the publisher's native SDK and the app's activity class, its own data
// folders, and a loopback server that serves a tree the packer made from the test's
// description (the same packer run fills the app package). Frames advance the manual
// clock by 1/60 s and wait on the transfers' sockets in between.
class LauncherFixture : public ::testing::Test {
protected:
    using json = nlohmann::json;
    using Strings = std::vector<std::string>;

    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("launcher-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        for (const char* dir : {"src", "www", "package", "persistent"}) std::filesystem::create_directories(root / dir);
        engine::SimulatedDevice::Reset();
        UseProfile(json::object());
        engine::Preferences::DeleteAll();
        ResetProcessState();
        engine::CrashReporter::Reset();
        server = std::make_unique<testsupport::LoopbackServer>((root / "www").string());
        WriteSource("ui/login.txt", "login view");
        WriteSource("common/font.bin", std::string("\0\1\2font", 7));
        WriteSource("extra/a.txt", std::string(3000, 'a'));
        WriteSource("extra/b.txt", std::string(5000, 'b'));
        WriteSource("aot/base.meta", "metadata image");
    }
    // The static state of the system as a new process finds it.
    void ResetProcessState() {
        engine::MainThreadQueue::Clear();
        BranchSdkExtern::AllChannelSdk::ResetState(channel);
        ResModule::ResConfig::Reset();
        ResModule::Server::Reset();
        ResModule::ResManager::loginWatch.Reset();
    }
    void Click(const std::string& button) { Find("Canvas/Alert/" + button)->GetComponent<engine::Button>()->Click(); }

    void TearDown() override {
        launcher = nullptr;
        ResModule::Server::Reset();
        ResModule::ResConfig::Reset();
        engine::Preferences::DeleteAll();
        engine::Preferences::Reload();
        engine::Device::Reset();
        std::filesystem::remove_all(root);
    }

    // Loads a device profile and installs the phone's native pieces again.
    void UseProfile(const json& profile) {
        engine::Device::LoadProfile(profile);
        auto& device = engine::Device::Instance();
        device.packagedDataDir = (root / "package").string();
        device.persistentDataDir = (root / "persistent").string();
        device.httpConnectTimeoutSeconds = 5;
        engine::Preferences::Reload();
        engine::PublisherNativeSdk::Install();
        engine::AppActivityClass::Install(channel.activityClassName);
    }

    void WriteSource(const std::string& relative, const std::string& content) {
        const auto path = root / "src" / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }

    static json Text(const std::string& en) { return {{"en", en}, {"chs", "中文"}}; }

    // Two packaged bundles, one packaged mix bundle, two bundles only the server has,
    // the entry scene's bundle and the metadata bundle; version 57 on the server.
    json Description() const {
        return {
            {"settings",
             {{"remoteUrl", BaseUrl()},
              {"Channel", 20},
              {"curLanStoreKey", "lan"},
              {"version", "1.2.0"},
              {"state_resversync", Text("Checking the version")},
              {"state_downloadcal", Text("Working out the download")},
              {"state_downloading", Text("Downloading")},
              {"state_complete", Text("Complete")},
              {"alert_title", Text("Update")},
              {"alert_content", Text("Download {0} over mobile data?")},
              {"alert_cancel", Text("Quit")},
              {"alert_confirm", Text("Go on")},
              {"alert_versionContent", Text("A new app version is out")}}},
            {"password", "secret"},
            {"codeEnType", 1},
            {"mixBundles", {"ui/special"}},
            {"resVersion", 57},
            {"client", {{"Tishen", false}, {"serverId", 3}}},
            {"appVersion", "1.2.0"},
            {"appAddress", "https://download.example/app"},
            {"bundles",
             json::array({
                 {{"name", "ui/main"},
                  {"assets", json::array({{{"name", "Assets/Res/UI/login.txt"}, {"file", "ui/login.txt"}}})},
                  {"dependencies", {"common"}}},
                 {{"name", "common"},
                  {"assets", json::array({{{"name", "Assets/Res/Font/a.bin"}, {"file", "common/font.bin"}}})}},
                 {{"name", "ui/special"},
                  {"assets", json::array({{{"name", "Assets/Res/Special.txt"}, {"file", "ui/login.txt"}}})}},
                 {{"name", "extra/a"},
                  {"assets", json::array({{{"name", "Assets/Res/A.txt"}, {"file", "extra/a.txt"}}})},
                  {"packaged", false}},
                 {{"name", "extra/b"},
                  {"assets", json::array({{{"name", "Assets/Res/B.txt"}, {"file", "extra/b.txt"}}})},
                  {"packaged", false}},
                 {{"name", "entryscene"},
                  {"scenes", json::array({{{"name", "EntryScene"},
                                           {"objects", json::array({{{"name", "GameRoot"}}})}}})}},
                 {{"name", "aotgenericassembly"},
                  {"assets", json::array({{{"name", "base.meta"}, {"file", "aot/base.meta"}}})}},
             })},
        };
    }

    // Packs the description into the server tree and the app package.
    void Pack(const json& description) {
        packer::PackOutputs outputs;
        outputs.server = root / "www" / "game";
        outputs.package = root / "package";
        packer::Packer::Run(packer::DescriptionReader::Parse(description.dump()), root / "src", outputs);
        ResModule::ResConfig::DestroyInstance();
    }

    std::string BaseUrl() const { return server->BaseUrl() + "/game"; }
    // An address path on the server, below the base address.
    static std::string Path(const std::string& relative) { return "/game/" + relative; }
    static std::string Tree(const std::string& relative) { return Path("Online/Android/" + relative); }
    int Requests(const std::string& path) const { return server->RequestCount(path); }
    void Serve(const std::string& relative, const std::string& content) { server->WriteFile("game/" + relative, content); }

    std::filesystem::path Persistent(const std::string& name) const { return root / "persistent" / "res" / name; }
    std::filesystem::path Packaged(const std::string& name) const { return root / "package" / "res" / name; }
    std::filesystem::path OnServer(const std::string& relative) const { return root / "www" / "game" / relative; }

    static std::string ReadFile(const std::filesystem::path& path) { return testsupport::TestFiles::Read(path); }

    ResModule::HotUpdate& StartLauncher() {
        launcher = &ResModule::LauncherScene::Build();
        launcherObject = launcher->Object().WeakRef();
        return *launcher;
    }
    // The launcher while its scene is there (the entry scene replaces it).
    bool LauncherAlive() const { return launcher && engine::IsAlive(launcherObject); }
    ResModule::HotUpdateTestAccess Access() { return ResModule::HotUpdateTestAccess(*launcher); }

    // Frames until the condition holds; false when it still fails after maxFrames.
    // dt: what each frame adds to the manual clock (0 holds the clock still).
    bool Pump(const std::function<bool()>& condition, int maxFrames = 6000, double dt = 1.0 / 60) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (condition()) return true;
            if (engine::HttpClient::RunningCount() > 0) engine::HttpClient::Wait(20);
            player.StepFrame(dt);
        }
        return condition();
    }

    engine::SceneObject* Find(const std::string& path) const { return engine::SceneObject::Find(path); }
    bool Shown(const std::string& path) const {
        auto* o = Find(path);
        return o && o->ActiveFlag();
    }
    std::string LabelText(const std::string& path) const {
        auto* o = Find(path);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->Value() : "<none>";
    }

    Strings InfoLines() const { return log.Texts(engine::LogLevel::Info); }
    // How many information lines hold the fragment.
    long InfoLinesWith(const std::string& fragment) const {
        const auto info = InfoLines();
        return std::count_if(info.begin(), info.end(), [&](const auto& l) { return l.find(fragment) != l.npos; });
    }
    // The "LogEvent" calls that reached the activity class, as "name,value".
    Strings LogEvents() const {
        Strings out;
        for (const auto& call : engine::SimulatedDevice::Instance().CallsOf("LogEvent"))
            out.push_back(call.args.at(0).get<std::string>() + "," + call.args.at(1).get<std::string>());
        return out;
    }

    engine::Player player{std::make_shared<engine::ManualClock>()};
    engine::LogCapture log;
    BranchSdkExtern::ChannelSettings channel;
    std::filesystem::path root;
    std::unique_ptr<testsupport::LoopbackServer> server;
    ResModule::HotUpdate* launcher = nullptr;
    std::weak_ptr<engine::SceneObject> launcherObject;
};

