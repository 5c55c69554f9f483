#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/StagingFolder.h"
#include "engine/platform/Device.h"
#include "tests/support/CommitRecorder.h"
#include "tests/support/TestFiles.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A persistent data folder, and a folder outside it that nothing may touch.
class StagingFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = testsupport::TestFiles::MakeScratchDir("staging-test");
        fs::create_directories(Persistent("res"));
        // On another file system where there is one: renames through a link fail there.
        const fs::path shm("/dev/shm");
        outside = testsupport::TestFiles::MakeScratchDir("staging-outside");
        if (fs::is_directory(shm)) {
            fs::remove_all(outside);
            outside = shm / outside.filename();
            fs::create_directories(outside);
        }
        std::ofstream(outside / "keep") << "not the system's";
        Device::Reset();
        Device::Instance().persistentDataDir = (dir / "persistent").string();
    }
    void TearDown() override {
        Device::Reset();
        fs::remove_all(dir);
        fs::remove_all(outside);
    }
    fs::path Persistent(const std::string& name) const { return dir / "persistent" / name; }
    fs::path Staging() const { return StagingFolder::Path(); }
    bool OutsideUntouched() const { return testsupport::TestFiles::Read(outside / "keep") == "not the system's"; }
    int Warnings() const { return static_cast<int>(log.Texts(LogLevel::Warning).size()); }

    fs::path dir;
    fs::path outside;
    LogCapture log;
};

// A file's own name or the staging folder blocked: the entry goes, logged once, and
// every write gets through again.
TEST_F(StagingFolderTest, AnEntryInTheWayOfTheSystemsOwnPathsIsClearedOnce) {
    struct Case {
        const char* what;
        std::string target;
        std::function<void()> block;
        std::string warning;
    };
    const std::string list = Persistent("res/abinfo.json").string();
    const std::vector<Case> cases{
        {"a folder where the file goes", list,
         [&] {
             fs::create_directories(list + "/inner");
             std::ofstream(list + "/inner/x") << "x";
             fs::create_directory_symlink(outside, list + "/link");
         },
         "Removed a folder in the way of " + list},
        {"a file where the staging folder goes", list, [&] { std::ofstream(Staging()) << "in the way"; },
         "Removed the entry in the way of the staging folder " + Staging().string()},
        {"a link from the staging folder elsewhere", list, [&] { fs::create_directory_symlink(outside, Staging()); },
         "Removed the entry in the way of the staging folder " + Staging().string()},
        {"a folder where the preferences go", Persistent("prefs.json").string(),
         [&] { fs::create_directories(Persistent("prefs.json/a")); },
         "Removed a folder in the way of " + Persistent("prefs.json").string()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ec;
        fs::remove_all(Staging(), ec);
        fs::remove_all(c.target, ec);
        log.Clear();
        c.block();
        std::string error;
        EXPECT_TRUE(AtomicFile::Write(c.target, "first", &error)) << error;
        EXPECT_TRUE(AtomicFile::Write(c.target, "second", &error)) << error;
        EXPECT_EQ(testsupport::TestFiles::Read(c.target), "second");
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(Staging())));
        EXPECT_EQ(log.Count(LogLevel::Warning, c.warning), 1);
        EXPECT_EQ(Warnings(), 1);
        EXPECT_TRUE(OutsideUntouched());
    }
}

// The leftovers of a killed run are removed in the staging folder, never where a link
// in its place points.
TEST_F(StagingFolderTest, LeftoversAreRemovedOnlyInAStagingFolderOfItsOwn) {
    fs::create_directory_symlink(outside, Staging());
    EXPECT_EQ(StagingFolder::RemoveLeftovers(), 0);
    EXPECT_TRUE(OutsideUntouched());
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(Staging())));
    EXPECT_EQ(log.Count(LogLevel::Warning, "Removed the entry in the way of the staging folder " + Staging().string()), 1);

    std::ofstream(Staging() / ".st1-0") << "half a file";
    EXPECT_EQ(StagingFolder::RemoveLeftovers(), 1);
    EXPECT_TRUE(fs::is_empty(Staging()));
    EXPECT_EQ(Warnings(), 1);
}

// Only the persistent data folder is the system's own: a folder in the way elsewhere,
// or one reached through a link out of it, stays and the write fails.
TEST_F(StagingFolderTest, AFolderInTheWayOutsideThePersistentFolderStays) {
    const fs::path packerOutput = dir / "out" / "abinfo.json";
    fs::create_directories(packerOutput / "a");
    fs::create_directories(outside / "res" / "abinfo.json" / "a");
    fs::create_directories(Persistent("linked").parent_path());
    fs::create_directory_symlink(outside / "res", Persistent("linked"));
    for (const fs::path& target : {packerOutput, Persistent("linked/abinfo.json")}) {
        SCOPED_TRACE(target.string());
        std::string error;
        EXPECT_FALSE(AtomicFile::Write(target.string(), "content", &error));
        EXPECT_NE(error.find("cannot replace " + target.string()), std::string::npos) << error;
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(target / "a")));
    }
    EXPECT_TRUE(OutsideUntouched());
    EXPECT_EQ(Warnings(), 0);
}

// A power cut cannot be seen; the order can: the rename's folder is synced before the
// write returns, for the staged files of the persistent folder and elsewhere alike.
TEST_F(StagingFolderTest, AWriteReturnsOnlyOnceItsFolderIsSynced) {
    testsupport::CommitRecorder recorder;
    const std::string inRes = Persistent("res/resVer.txt").string();
    const std::string elsewhere = (dir / "out" / "file").string();
    ASSERT_TRUE(AtomicFile::Write(inRes, "57"));
    ASSERT_TRUE(AtomicFile::Write(elsewhere, "x"));
    const auto events = recorder.Events();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_FALSE(events[0].synced);
    EXPECT_TRUE(events[1].synced);
    EXPECT_EQ(events[1].target, inRes);
    EXPECT_EQ(events[1].content, "57");
    EXPECT_TRUE(events[3].synced);
    EXPECT_EQ(events[3].target, elsewhere);
}

}  // namespace
