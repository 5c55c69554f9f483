#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ResManager/Config/ResConfig.h"
#include "ResManager/Server/Server.h"
#include "engine/core/Preferences.h"
#include "engine/platform/Device.h"

// A device with its own data folders and a settings file written by the test.
class ResConfigFixture : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("resmodule-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "package");
        std::filesystem::create_directories(root / "persistent");
        engine::Device::Reset();
        engine::Device::Instance().packagedDataDir = (root / "package").string();
        engine::Device::Instance().persistentDataDir = (root / "persistent").string();
        engine::Preferences::Reload();
        engine::Preferences::DeleteAll();
        ResModule::ResConfig::Reset();
        ResModule::Server::Reset();
    }
    void TearDown() override {
        ResModule::ResConfig::Reset();
        ResModule::Server::Reset();
        engine::Preferences::DeleteAll();
        engine::Preferences::Reload();
        engine::Device::Reset();
        std::filesystem::remove_all(root);
    }

    // Settings with the usual values, changed by the test before WriteSettings.
    static nlohmann::json DefaultSettings() {
        return {{"remoteUrl", "http://cdn.test/game"},
                {"mixBundles", nlohmann::json::array()},
                {"password", "secret"},
                {"codeEnType", 1},
                {"assemblyLoadOrder", nlohmann::json::array()},
                {"Channel", 20},
                {"curLanStoreKey", "lan"},
                {"version", "1.2.0"}};
    }
    void WriteSettings(const nlohmann::json& settings) {
        std::ofstream(root / "package" / "ResConfig.json") << settings.dump();
        ResModule::ResConfig::DestroyInstance();
    }

    std::filesystem::path root;
};
