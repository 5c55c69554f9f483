#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/PlayerProcess.h"
#include "tests/support/TestFiles.h"

namespace e2e {

namespace fs = std::filesystem;

// A work folder of the test's own, and runs of the player in it.
class RunFixture : public ::testing::Test {
protected:
    void SetUp() override {
        work = fs::temp_directory_path() / ("player-e2e-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(work);
        fs::create_directories(work);
    }
    void TearDown() override { fs::remove_all(work); }

    // The player with these arguments, its work folder in this test's folder.
    e2e::PlayerProcess::Outcome Play(std::vector<std::string> args) const { return e2e::PlayerProcess::Run(Command(args)); }
    // The player's command line with these arguments, its work folder in this test's folder.
    std::vector<std::string> Command(std::vector<std::string> args) const {
        args.insert(args.begin(), PLAYER_PATH);
        args.insert(args.end(), {"--work", work.string()});
        return args;
    }
    // Frames paced a little faster than a phone's, with a limit far above a normal run.
    static std::vector<std::string> Paced(std::vector<std::string> args) {
        args.insert(args.end(), {"--fps", "200", "--frames", "20000"});
        return args;
    }

    // The packer as a process.
    static PlayerProcess::Outcome RunPacker(std::vector<std::string> args) {
        args.insert(args.begin(), PACKER_PATH);
        return PlayerProcess::Run(args);
    }
    // The demo's description with its files, changed, packed into <work>/<name>.
    fs::path PackDemo(const std::string& name, const std::function<void(nlohmann::json&)>& change) const {
        const fs::path source = work / (name + "-src");
        fs::copy(DEMO_STAGE_DIR, source, fs::copy_options::recursive);
        auto description = nlohmann::json::parse(Read(source / "content.json"));
        change(description);
        std::ofstream(source / "content.json") << description.dump(2);
        const fs::path out = work / name;
        const auto packed = RunPacker({(source / "content.json").string(), "--server", (out / "server").string(),
                                       "--package", (out / "package").string()});
        EXPECT_EQ(packed.exitCode, 0) << packed.output;
        return out;
    }

    static nlohmann::json DemoProfile() { return nlohmann::json::parse(Read(DEMO_PROFILE_PATH)); }
    std::string WriteProfile(const nlohmann::json& profile) const {
        const auto path = work / "profile.json";
        std::ofstream(path) << profile.dump(2);
        return path.string();
    }

    static std::string Read(const fs::path& path) { return testsupport::TestFiles::Read(path); }

    // Where the line holding the fragment begins; npos when none does.
    static size_t LineWith(const std::string& output, const std::string& fragment, size_t from = 0) {
        const size_t at = output.find(fragment, from);
        if (at == std::string::npos) return at;
        const size_t lineStart = output.rfind('\n', at);
        return lineStart == std::string::npos ? 0 : lineStart + 1;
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

    fs::path work;
};

}  // namespace e2e
