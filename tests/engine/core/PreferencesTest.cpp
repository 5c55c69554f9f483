/*
 * Checks that preferences stay in memory until a save writes them to one file, and what callers
 * get after a failed save, broken text or a wrong type. The preferences and the device settings
 * are shared by the whole process, so the fixture points the device at an empty scratch directory
 * and reloads before each test, then reloads again and removes the directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Preferences.h"
#include "engine/io/AtomicFile.h"
#include "engine/platform/Device.h"
#include "tests/support/CommitRecorder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run side by side out of each
        // other's directory.
        dir = fs::temp_directory_path() / ("prefs-test-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        Device::Reset();
        Device::Instance().persistentDataDir = dir.string();
        Preferences::Reload();
    }
    void TearDown() override {
        Preferences::Reload();
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(PreferencesTest, ValuesLiveInMemoryUntilSave) {
    Preferences::SetInt("n", 5);
    Preferences::SetString("s", "text");
    EXPECT_EQ(Preferences::GetInt("n"), 5);
    EXPECT_EQ(Preferences::GetString("missing", "dflt"), "dflt");
    EXPECT_FALSE(fs::exists(Preferences::FilePath()));
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("n"), 5);
    EXPECT_EQ(Preferences::GetString("s"), "text");
    Preferences::DeleteKey("n");
    EXPECT_FALSE(Preferences::HasKey("n"));
}

TEST_F(PreferencesTest, AFailedSaveLeavesTheOldFileWhole) {
    Preferences::SetInt("n", 1);
    ASSERT_TRUE(Preferences::Save());
    std::string before;
    ASSERT_TRUE(AtomicFile::Read(Preferences::FilePath(), before));
    testsupport::CommitRecorder disk;
    // From here a rename onto the preferences file fails, so Save must return false and leave the
    // earlier contents, with n as 1, byte for byte.
    disk.FailRenames(Preferences::FileName);
    Preferences::SetInt("n", 2);
    EXPECT_FALSE(Preferences::Save());
    std::string after;
    ASSERT_TRUE(AtomicFile::Read(Preferences::FilePath(), after));
    EXPECT_EQ(before, after);
}

TEST_F(PreferencesTest, BrokenUtf8InATextIsReplacedAndSaveStillSucceeds) {
    // The byte FF cannot occur in UTF-8. It comes back as EF BF BD, the encoding of the
    // replacement character U+FFFD.
    Preferences::SetString("k", "ok\xFF");
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetString("k"), "ok\xEF\xBF\xBD");
}

TEST_F(PreferencesTest, TypeMismatchGivesTheDefault) {
    Preferences::SetString("k", "x");
    // The key exists but holds text, so the caller's 7 comes back as it would for a missing key.
    EXPECT_EQ(Preferences::GetInt("k", 7), 7);
}

}  // namespace
