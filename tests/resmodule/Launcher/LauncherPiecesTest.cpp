#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "ResManager/Launcher/AppVersionRule.h"
#include "ResManager/Launcher/FileAddress.h"
#include "ResManager/Launcher/LauncherFormat.h"
#include "ResManager/Launcher/LocalBundleFiles.h"
#include "tests/support/TestFiles.h"

using namespace ResModule;

namespace {

struct VersionCase {
    const char* local;
    const char* server;
    bool updateRequired;
};

TEST(AppVersionRuleTest, ComparesEachServerPartAsAnInteger) {
    const VersionCase cases[] = {
        {"2.0", "1.5", true},        // a greater local part does not end the comparison
        {"1.10", "1.9", false},      // integers, not texts
        {"1.2.3", "1.2", false},     // only the server's parts
        {"1.2.3", "1.2.4\n", true},  // white space around a part
        {"1.2.0", "1.2.0", false},
        {"1.2", "1.2.1", true},      // a missing local part counts as 0
        {"1.2", "1.2.0", false},
        {"1.2.0", "", false},        // nothing readable on the server
        {"1.2.0", "<html>", false},
        {"1.2.0", "1..3", true},     // the empty part counts as 0; 3 beats 0
        {"1.x.0", "1.1.0", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppVersionRule::UpdateRequired(c.server, c.local), c.updateRequired)
            << "local " << c.local << " server " << c.server;
    EXPECT_EQ(AppVersionRule::Split("1..2.").size(), 4u);
}

TEST(LauncherFormatTest, TwoDecimalsRoundATieAwayFromZero) {
    const std::pair<double, const char*> cases[] = {
        {12.5, "12.50"}, {0.125, "0.13"}, {0.375, "0.38"}, {2.0 / 3, "0.67"}, {0.005, "0.01"},
        {0, "0.00"},     {4, "4.00"},     {1e-9, "0.00"},  {-0.125, "-0.13"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(LauncherFormat::Fixed2(value), text) << value;
    EXPECT_EQ(LauncherFormat::MegaBytes(12.5 * 1048576), "12.50MB");
    EXPECT_EQ(LauncherFormat::MegaBytes(131072), "0.13MB");
}

TEST(LauncherFormatTest, PlaceholderZeroReceivesTheArgument) {
    const std::pair<const char*, const char*> cases[] = {
        {"需要下载{0}，是否继续？", "需要下载12.50MB，是否继续？"},
        {"{0} and {0}", "12.50MB and 12.50MB"},
        {"{0:F2}", "12.50MB"},
        {"{{0}} {1} {", "{0} {1} {"},
        {"no placeholder", "no placeholder"},
    };
    for (const auto& [format, text] : cases) EXPECT_EQ(LauncherFormat::FormatArg0(format, "12.50MB"), text);
}

TEST(FileAddressTest, PercentEncodesWhatAnAddressCannotHold) {
    EXPECT_EQ(FileAddress::For("/data/app/res/abinfo.json"), "file:///data/app/res/abinfo.json");
    EXPECT_EQ(FileAddress::For("/data/my app/res/a#1%"), "file:///data/my%20app/res/a%231%25");
    EXPECT_EQ(FileAddress::For("http://127.0.0.1:80/package/res/abinfo.json"),
              "http://127.0.0.1:80/package/res/abinfo.json");
    EXPECT_EQ(FileAddress::For("/data/a://b"), "file:///data/a%3A//b");
}

class LocalBundleFilesTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Write(const std::string& name, const std::string& text) {
        const auto path = (dir / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    static std::string Read(const std::string& path) { return testsupport::TestFiles::Read(path); }
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("launcher-files-" + std::to_string(::getpid()));
};

TEST_F(LocalBundleFilesTest, VersionFileIsDecimalTextWithoutLineBreak) {
    const auto path = (dir / "resVer.txt").string();
    ASSERT_TRUE(LocalBundleFiles::WriteVersion(path, 57));
    EXPECT_EQ(Read(path), "57");
    EXPECT_EQ(LocalBundleFiles::ReadVersion(Write("v1", " 12\n")), 12);
    EXPECT_FALSE(LocalBundleFiles::ReadVersion(Write("v2", "12a")));
    EXPECT_FALSE(LocalBundleFiles::ReadVersion((dir / "missing").string()));
}

TEST_F(LocalBundleFilesTest, ListFileKeepsOrderAndUnreadableListsGiveNone) {
    const std::string text = R"({"z":{"md5":"1","size":3,"assets":["A"]},"a":{"md5":"2","size":0,"assets":[]}})";
    auto list = LocalBundleFiles::ReadList(Write("l1", text));
    ASSERT_TRUE(list);
    const auto path = (dir / "abinfo.json").string();
    ASSERT_TRUE(LocalBundleFiles::WriteList(path, *list));
    EXPECT_EQ(Read(path), text);
    EXPECT_EQ(LocalBundleFiles::ReadList(Write("l2", "{}"))->Size(), 0u);
    for (const char* bad : {"", "[1]", "{\"a\":", "null"})
        EXPECT_FALSE(LocalBundleFiles::ReadList(Write("bad", bad))) << bad;
}

}  // namespace
