/*
 * Gives HTTP tests a reset device, a scratch folder removed at the end, and a loopback server over
 * its www part, with helpers to write, read and list the files that downloads leave behind.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/Device.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestFiles.h"

namespace httptest {

namespace fs = std::filesystem;

inline fs::path MakeScratchDir() { return testsupport::TestFiles::MakeScratchDir("http-test"); }

inline std::string ReadAll(const fs::path& path) { return testsupport::TestFiles::Read(path); }

inline void WriteAll(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// Names of the entries of a folder, to see that nothing was left behind.
inline std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A loopback server serving dir/www, and dir/out for downloads.
class HttpFixture : public ::testing::Test {
protected:
    HttpFixture() { engine::Device::Reset(); }
    ~HttpFixture() override {
        engine::Device::Reset();
        // The error_code overload keeps a failed removal from throwing out of the destructor. The
        // server, a member, still exists at this point.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Must stay the first member: out and server are initialised from it, in order of declaration.
    fs::path dir = MakeScratchDir();
    fs::path out = dir / "out";
    testsupport::LoopbackServer server{(dir / "www").string()};
};

}  // namespace httptest
