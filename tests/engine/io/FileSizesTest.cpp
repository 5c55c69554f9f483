#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/io/FileSizes.h"
#include "tests/support/TestFiles.h"

using engine::FileSizes;

namespace {

namespace fs = std::filesystem;

// A list long enough to be shared among threads: each answer must land at its own name.
TEST(FileSizesTest, EveryNameGetsItsOwnFilesSizeInOrder) {
    const fs::path dir = testsupport::TestFiles::MakeScratchDir("file-sizes-test");
    std::vector<std::string> names;
    std::vector<std::optional<std::uintmax_t>> expected;
    for (int i = 0; i < 10000; ++i) {
        names.push_back("f/" + std::to_string(i));
        expected.emplace_back();
        if (i % 50 == 0) {  // a file of its own size; the others are missing
            fs::create_directories(dir / "f");
            std::ofstream(dir / names.back(), std::ios::binary) << std::string(static_cast<std::size_t>(i % 7), 'x');
            expected.back() = static_cast<std::uintmax_t>(i % 7);
        }
    }
    fs::create_directories(dir / "f/folder");
    names.push_back("f/folder");  // not a regular file
    expected.emplace_back();
    names.push_back("../" + dir.filename().string() + "/f/0");  // a path from the folder, as given
    expected.emplace_back(0);

    const std::vector<std::string_view> views(names.begin(), names.end());
    EXPECT_EQ(FileSizes::Under(dir.string(), views), expected);
    EXPECT_EQ(FileSizes::Under((dir / "missing").string(), views),
              std::vector<std::optional<std::uintmax_t>>(names.size()));
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
