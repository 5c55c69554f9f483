#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/PlayerProcess.h"

namespace e2e {

// A work folder of the test's own for runs of the player on the demo content.
class PlayerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        work = std::filesystem::temp_directory_path() /
               ("player-e2e-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(work);
        std::filesystem::create_directories(work);
    }
    void TearDown() override { std::filesystem::remove_all(work); }

    // The player with these arguments, its work folder in this test's folder.
    PlayerProcess::Outcome Play(std::vector<std::string> args) const {
        args.insert(args.begin(), PLAYER_PATH);
        args.insert(args.end(), {"--work", work.string()});
        return PlayerProcess::Run(args);
    }

    // Frames paced a little faster than a phone's, with a limit far above a normal run.
    static std::vector<std::string> Paced(std::vector<std::string> args) {
        args.insert(args.end(), {"--fps", "200", "--frames", "20000"});
        return args;
    }

    static nlohmann::json DemoProfile() { return nlohmann::json::parse(Read(DEMO_PROFILE_PATH)); }
    std::string WriteProfile(const nlohmann::json& profile) const {
        const auto path = work / "profile.json";
        std::ofstream(path) << profile.dump(2);
        return path.string();
    }

    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Whether the output has a line that is exactly this one.
    static bool HasLine(const std::string& output, const std::string& line) {
        std::istringstream in(output);
        for (std::string l; std::getline(in, l);)
            if (l == line) return true;
        return false;
    }

    // Whether the output holds each of the fragments, in this order.
    static ::testing::AssertionResult InOrder(const std::string& output, const std::vector<std::string>& fragments) {
        size_t at = 0;
        for (const auto& fragment : fragments) {
            const size_t found = output.find(fragment, at);
            if (found == std::string::npos)
                return ::testing::AssertionFailure() << "missing or out of order: " << fragment << "\n" << output;
            at = found + 1;
        }
        return ::testing::AssertionSuccess();
    }

    std::filesystem::path work;
};

}  // namespace e2e
