#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/packer/PackerFixture.h"
#include "tools/packer/StagedDirectory.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class RefusalTest : public PackerFixture {
protected:
    // Every file under the test's folder with its content, folders as "/".
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(root))
            files[e.path().lexically_relative(root).string()] = e.is_regular_file() ? Read(e.path()) : "/";
        return files;
    }
};

TEST_F(RefusalTest, EachRefusalHasItsExitCodeAndOneLineAndChangesNothing) {
    // An asset file outside the description's folder, and output folders holding the
    // user's own files.
    const fs::path shared = root / "shared";
    const fs::path assets = shared / "assets";
    fs::create_directories(assets);
    std::ofstream(assets / "extra.txt") << "extra asset";
    fs::create_directories(server);
    std::ofstream(server / "notes.txt") << "the user's notes";
    const fs::path file = root / "out" / "file";
    std::ofstream(file) << "the user's file";
    const fs::path fresh = root / "new";

    using Args = std::function<std::vector<std::string>(const std::string& description)>;
    const Args toFresh = [&](const std::string& d) {
        return std::vector<std::string>{d, "--server", (fresh / "server").string()};
    };
    const auto twice = [](const std::string& a, const std::string& b, const std::string& prefix) {
        return "packer: bundles \"" + a + "\" and \"" + b + "\" both begin with \"" + prefix +
               "\", and the start-up takes whichever the device lists first, in the order its downloads end: give "
               "only one bundle a name that begins with \"" + prefix + "\"";
    };
    const std::string readsFrom = ", which the description reads files from";
    struct Case {
        const char* what;
        std::function<void(json&)> change;
        Args args;
        int exitCode;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"second bundle with the entry scene's prefix",
         [](json& d) { d["bundles"].insert(d["bundles"].begin(), json{{"name", "entryscene_art"}}); }, toFresh, 1,
         twice("entryscene_art", "entryscene", "entryscene")},
        {"reserved version file as a first folder", [](json& d) { d["bundles"].push_back({{"name", "resVer.txt/x"}}); },
         toFresh, 1, "packer: bundle name \"resVer.txt/x\" has the reserved file name \"resVer.txt\" as its first folder"},
        {"reserved list as a first folder, other letter case",
         [](json& d) { d["bundles"].push_back({{"name", "ABInfo.json/a/b"}}); }, toFresh, 1,
         "packer: bundle name \"ABInfo.json/a/b\" has the reserved file name \"ABInfo.json\" as its first folder"},
        {"output is a folder the description reads from", {},
         [&](const std::string& d) { return std::vector<std::string>{d, "--package", assets.string()}; }, 2,
         "packer: the output folder " + assets.string() + " is " + assets.string() + readsFrom},
        {"output holds a folder the description reads from", {},
         [&](const std::string& d) { return std::vector<std::string>{d, "--server", shared.string()}; }, 2,
         "packer: the output folder " + shared.string() + " holds " + assets.string() + readsFrom},
        {"output inside a folder the description reads from", {},
         [&](const std::string& d) { return std::vector<std::string>{d, "--server", (assets / "out").string()}; }, 2,
         "packer: the output folder " + (assets / "out").string() + " lies inside " + assets.string() + readsFrom},
        {"output inside the description's folder", {},
         [&](const std::string& d) { return std::vector<std::string>{d, "--server", (root / "src/ui").string()}; }, 2,
         "packer: the output folder " + (root / "src/ui").string() + " lies inside " + (root / "src").string() +
             readsFrom},
        {"output holds the description", {},
         [&](const std::string& d) { return std::vector<std::string>{d, "--server", root.string()}; }, 2,
         "packer: the output folder " + root.string() + " holds the content description"},
        {"output with the user's files", {},
         [&](const std::string& d) { return std::vector<std::string>{d, "--server", server.string()}; }, 2,
         "packer: the output folder " + server.string() +
             " is not empty and was not written by the packer; give a new or empty folder, or one the packer wrote, "
             "which it replaces whole"},
        {"output is a file", {},
         [&](const std::string& d) {
             return std::vector<std::string>{d, "--server", (fresh / "server").string(), "--package", file.string()};
         },
         2, "packer: the output folder " + file.string() + " is a file; give a folder"},
        {"outputs inside each other", {},
         [&](const std::string& d) {
             return std::vector<std::string>{d, "--server", (fresh / "server").string(), "--package",
                                             (fresh / "server/pkg").string()};
         },
         2, "packer: the server and the package folders must lie apart"},
        {"no output", {}, [](const std::string& d) { return std::vector<std::string>{d}; }, 2,
         "packer: give a server folder, a package folder or both"},
        {"unknown option", {},
         [](const std::string& d) { return std::vector<std::string>{d, "--srever"}; }, 2,
         "The following argument was not expected: --srever"},
        {"no description", {}, [](const std::string&) { return std::vector<std::string>{}; }, 2,
         "description is required"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto description = Description();
        description["bundles"][1]["assets"].push_back(
            {{"name", "Assets/Res/Extra.txt"}, {"file", (assets / "extra.txt").string()}});
        if (c.change) c.change(description);
        const std::string path = WriteDescription(description).string();
        const auto before = Snapshot();
        EXPECT_EQ(RunCli(c.args(path)), c.exitCode) << lastErr;
        EXPECT_EQ(lastErr.substr(0, lastErr.find('\n')), c.line);
        // One line of the packer's own; the command-line parser adds a hint.
        const size_t lines = static_cast<size_t>(std::count(lastErr.begin(), lastErr.end(), '\n'));
        EXPECT_EQ(lines, c.line.starts_with("packer: ") ? 1u : 2u) << lastErr;
        EXPECT_EQ(Snapshot(), before);
    }
}

TEST_F(RefusalTest, ReplacesAnEmptyFolderAndItsOwnTree) {
    fs::create_directories(server);
    const auto path = WriteDescription(Description()).string();
    ASSERT_EQ(RunCli({path, "--server", server.string(), "--package", package.string()}), 0) << lastErr;
    for (const auto& tree : {server, package}) EXPECT_TRUE(packer::StagedDirectory::IsMarked(tree)) << tree;

    std::ofstream(server / "stale") << "x";
    std::ofstream(package / "res" / "stale") << "x";
    ASSERT_EQ(RunCli({path, "--server", server.string(), "--package", package.string()}), 0) << lastErr;
    EXPECT_FALSE(fs::exists(server / "stale"));
    EXPECT_FALSE(fs::exists(package / "res" / "stale"));
    for (const auto& tree : {server, package}) EXPECT_TRUE(packer::StagedDirectory::IsMarked(tree)) << tree;
}

}  // namespace
