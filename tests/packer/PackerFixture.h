#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/AtomicFile.h"
#include "tools/packer/PackerCli.h"

// A source folder with asset files and a content description, and output folders.
class PackerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("packer-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "src");
        server = root / "out" / "server";
        package = root / "out" / "package";
        WriteSource("ui/login.txt", "登录界面");
        WriteSource("common/font.bin", std::string("\0\1\2font", 7));
        WriteSource("aot/base.meta", "metadata image");
        WriteSource("code/Core.dll", std::string(300, 'c'));
        WriteSource("code/Game.dll", "game code package bytes");
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    void WriteSource(const std::string& relative, const std::string& content) {
        const auto path = root / "src" / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }

    // A description with one bundle of each kind of content and two code packages.
    static nlohmann::json Description() {
        using nlohmann::json;
        json settings = {{"remoteUrl", "http://127.0.0.1:8080/game"},
                         {"Channel", 20},
                         {"curLanStoreKey", "lan"},
                         {"version", "1.2.0"},
                         {"alert_title", {{"en", "Update"}, {"chs", "更新"}}}};
        for (const char* text : {"state_resversync", "state_downloadcal", "state_downloading", "state_complete",
                                 "alert_content", "alert_cancel", "alert_confirm", "alert_versionContent"})
            settings[text] = {{"en", text}};
        return {
            {"settings", settings},
            {"password", "secret"},
            {"codeEnType", 1},
            {"mixBundles", {"ui/special"}},
            {"resVersion", 57},
            {"whiteResVersion", 58},
            {"client", {{"Tishen", false}, {"serverId", 3}, {"NoticeURL", "http://notice"}}},
            {"appVersion", "1.3.0"},
            {"appAddress", "https://example.invalid/app"},
            {"bundles",
             json::array({
                 {{"name", "ui/main"},
                  {"assets", json::array({{{"name", "Assets/Res/UI/login.txt"}, {"file", "ui/login.txt"}}})},
                  {"templates",
                   json::array({{{"name", "Assets/Res/UI/Login.prefab"},
                                 {"object",
                                  {{"name", "Login"},
                                   {"components", json::array({{{"type", "Game.LoginView"},
                                                                {"fields", {{"title", "登录"}}}}})}}}}})},
                  {"dependencies", {"common"}}},
                 {{"name", "common"},
                  {"assets", json::array({{{"name", "Assets/Res/Font/b.bin"}, {"file", "common/font.bin"}},
                                          {{"name", "Assets/Res/Font/A.bin"}, {"file", "common/font.bin"}},
                                          {{"name", "Assets/Res/Font/_c.bin"}, {"file", "common/font.bin"}}})}},
                 {{"name", "ui/special"},
                  {"assets", json::array({{{"name", "Assets/Res/Special.txt"}, {"file", "ui/login.txt"}}})},
                  {"packaged", false}},
                 {{"name", "entryscene"},
                  {"scenes",
                   json::array({{{"name", "EntryScene"},
                                 {"objects", json::array({{{"name", "Canvas"},
                                                           {"components", json::array({{{"type", "Game.Boot"}}})}}})}}})},
                  {"dependencies", {"ui/main"}}},
                 {{"name", "aotgenericassembly"},
                  {"assets", json::array({{{"name", "base.meta"}, {"file", "aot/base.meta"}}})}},
             })},
            {"codeBundles",
             json::array({{{"packages", json::array({{{"name", "Core.dll"}, {"file", "code/Core.dll"}},
                                                     {{"name", "Game.dll"}, {"file", "code/Game.dll"}}})}}})},
        };
    }

    std::filesystem::path WriteDescription(const nlohmann::json& description) {
        const auto path = root / "src" / "content.json";
        std::ofstream(path) << description.dump(2);
        return path;
    }

    // Runs the command line; gives the exit code and keeps what it printed.
    int RunCli(const std::vector<std::string>& args) {
        std::vector<const char*> argv{"packer"};
        for (const auto& a : args) argv.push_back(a.c_str());
        std::ostringstream out, err;
        const int code = packer::PackerCli::Run(static_cast<int>(argv.size()), argv.data(), out, err);
        lastOut = out.str();
        lastErr = err.str();
        return code;
    }
    int Pack(const nlohmann::json& description) {
        return RunCli({WriteDescription(description).string(), "--server", server.string(), "--package",
                       package.string()});
    }

    static std::string Read(const std::filesystem::path& path) {
        std::string text;
        EXPECT_TRUE(engine::AtomicFile::Read(path.string(), text)) << path;
        return text;
    }
    static std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
        const std::string text = Read(path);
        return {text.begin(), text.end()};
    }

    std::filesystem::path root, server, package;
    std::string lastOut, lastErr;
};
