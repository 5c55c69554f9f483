// What the launcher keeps on disk.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/StagingFolder.h"
#include "tests/resmodule/Launcher/HotUpdateFlowFixture.h"

namespace {

namespace fs = std::filesystem;

class StoredStateTest : public HotUpdateFlowFixture {
protected:
    fs::path Staging() const { return root / "persistent" / engine::StagingFolder::FolderName; }
    bool StagingEmpty() const { return !fs::exists(Staging()) || fs::is_empty(Staging()); }

    // Adds a bundle that only the server holds to the served list.
    void ServeExtra(ABInfoDict& remote, const std::string& name, const std::string& content) {
        Serve("Online/Android/57/" + name, content);
        remote.Set(name, Entry("md5 of " + name, static_cast<int32_t>(content.size())));
    }
};

// A bundle name can name no temporary file: neither another bundle's nor the list's,
// and a long name part is not pushed past the file system's limit by a suffix.
TEST_F(StoredStateTest, BundleNamesNeverMeetTheStagedFiles) {
    Pack(Description());
    auto remote = RemoteList();
    const std::string longName = "big/" + std::string(250, 'n');
    const std::vector<std::pair<std::string, std::string>> extras{
        {"big/x.download", "the bundle big/x.download"},
        {"big/x", "the bundle big/x, a little longer"},
        {"abinfo.json.tmp", "the bundle abinfo.json.tmp"},
        {longName, "a bundle with a long name"}};
    for (const auto& [name, content] : extras) ServeExtra(remote, name, content);
    ServeRemoteList(remote);
    // What a run killed while writing left behind.
    fs::create_directories(Staging());
    std::ofstream(Staging() / ".st1-0") << "half a file";
    // big/x comes down only once big/x.download is stored beside it.
    server->SetDelay(Tree("57/big/x"));
    StartLauncher();
    ASSERT_TRUE(Run([&] { return Access().BundleList().Contains("big/x.download") && server->HeldCount() == 1; }));
    EXPECT_FALSE(fs::exists(Staging() / ".st1-0"));
    server->ClearFaults();
    server->Release();
    ASSERT_TRUE(RunToEnd());

    for (const auto& [name, content] : extras) EXPECT_EQ(ReadFile(Persistent(name)), content) << name;
    ExpectSameEntries(LocalList(), remote);
    EXPECT_EQ(ReadFile(Persistent("resVer.txt")), "57");
    EXPECT_TRUE(StagingEmpty());
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "HotUpdate: removed 1 staged files of an interrupted run"));
}

}  // namespace
