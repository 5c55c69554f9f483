/*
 * Checks the addresses and local paths that ResConfig builds. Channel and remote address come from
 * the settings file the fixture writes, while the review flag, the resource version and the
 * device's platform are read from outside at each call. The tests therefore change those between
 * calls on purpose and expect the next result to follow.
 */
#include <gtest/gtest.h>

#include <string>

#include "ResManager/Config/ResConfig.h"
#include "ResManager/Server/Server.h"
#include "tests/resmodule/ResConfigFixture.h"
#include "engine/platform/Device.h"

using ResModule::ResConfig;

namespace {

class ResConfigPathsTest : public ResConfigFixture {};

// Has to match the remote address in the fixture's default settings, since all expected addresses
// start with it.
const std::string R = "http://cdn.test/game";

TEST_F(ResConfigPathsTest, ClientConfigurationAddressByChannel) {
    struct Case {
        int channel;
        std::string address;
    };
    // Channels 20, 0, 21 and 23 have folder names of their own; the others, even the negative one,
    // use their number. Channels 0, 12, 13 and -5 get no platform folder.
    const Case cases[] = {
        {20, R + "/PQ/Android/1.2.0/client.json"},
        {0, R + "/Dev/1.2.0/client.json"},
        {11, R + "/11/Android/1.2.0/client.json"},
        {12, R + "/12/1.2.0/client.json"},
        {13, R + "/13/1.2.0/client.json"},
        {14, R + "/14/Android/1.2.0/client.json"},
        {21, R + "/PQWeb/Android/1.2.0/client.json"},
        {23, R + "/PQIOS/Android/1.2.0/client.json"},
        {-5, R + "/-5/1.2.0/client.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        auto settings = DefaultSettings();
        settings["Channel"] = c.channel;
        // Comes before GetInstance, because the instance takes its channel from the file.
        WriteSettings(settings);
        EXPECT_EQ(ResConfig::GetInstance()->GetClientJsonPath(), c.address);
    }
}

TEST_F(ResConfigPathsTest, ResourceTreeFollowsReviewFlagAndVersionAtEachCall) {
    WriteSettings(DefaultSettings());
    auto config = ResConfig::GetInstance();
    // Before the client configuration and the remote version are known.
    EXPECT_EQ(config->GetResVersionPath(false), R + "/Online/Android/resVer.txt");
    EXPECT_EQ(config->GetResVersionPath(true), R + "/Online/Android/resVer_white.txt");
    EXPECT_EQ(config->GetDownloadFilePath("abinfo.json"), R + "/Online/Android/0/abinfo.json");

    bool review = false;
    // The lambda refers to the local variable, so changing review below is enough to switch trees.
    // It must not be called after this test has returned.
    ResConfig::SetReviewModeSource([&] { return review; });
    ResModule::Server::ResVersion = 57;
    // Built while review is off and compared at the very end, after more paths have been built.
    const std::string list = config->GetDownloadFilePath("abinfo.json");
    review = true;
    EXPECT_EQ(config->GetResVersionPath(false), R + "/Audit/Android/resVer.txt");
    EXPECT_EQ(config->GetResVersionPath(true), R + "/Audit/Android/resVer_white.txt");
    EXPECT_EQ(config->GetDownloadFilePath("ui/main"), R + "/Audit/Android/57/ui/main");
    // An earlier result is a text of its own, untouched by later builds.
    EXPECT_EQ(list, R + "/Online/Android/57/abinfo.json");
}

TEST_F(ResConfigPathsTest, LocalPaths) {
    const auto& device = engine::Device::Instance();
    // These two calls are static and need no settings file; both put the name below a res folder.
    EXPECT_EQ(ResConfig::GetPathInPersistentData("resVer.txt"), device.persistentDataDir + "/res/resVer.txt");
    EXPECT_EQ(ResConfig::GetPathInPackage("abinfo.json"), device.packagedDataDir + "/res/abinfo.json");
}

TEST_F(ResConfigPathsTest, PlatformFolderAndManifestNamesAtEachCall) {
    using engine::PlatformKind;
    struct Case {
        PlatformKind platform;
        const char* folder;
    };
    const Case cases[] = {
        {PlatformKind::Android, "Android"},
        {PlatformKind::Linux, "AssetBundles"},
        {PlatformKind::MacOS, "StandaloneOSX"},
        {PlatformKind::Windows, "StandaloneWindows64"},
        {PlatformKind::IOS, "iOS"},
        {PlatformKind::Web, "WebGL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        // Changed with no reset in between, so a folder name kept from an earlier row would fail
        // the next one. Both manifest names are expected to follow the same folder.
        engine::Device::Instance().platform = c.platform;
        EXPECT_EQ(ResConfig::ApplicationPlatform(), c.folder);
        EXPECT_EQ(ResConfig::ABEntryName(), std::string(c.folder) + ".abmf");
        EXPECT_EQ(ResConfig::ABEntryName_White(), std::string(c.folder) + "_white.abmf");
    }
}

}  // namespace
