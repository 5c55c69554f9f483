#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ResManager/Config/ResConfig.h"
#include "ResManager/Server/Server.h"
#include "tests/resmodule/Server/ServerFixture.h"
#include "tools/packer/DescriptionReader.h"
#include "tools/packer/Packer.h"

using ResModule::ResConfig;
using ResModule::Server;
namespace fs = std::filesystem;

namespace {

// The server and package trees come from the packer; the app reads the packed
// settings and fetches from the loopback server as it would from the real one.
class ServerContractTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        fs::create_directories(root / "src");
        std::ofstream(root / "src" / "login.txt") << "登录界面";
        using nlohmann::json;
        const json mainBundle = {{"name", "ui/main"},
                                 {"assets", json::array({{{"name", "Assets/Res/UI/login.txt"}, {"file", "login.txt"}}})},
                                 {"dependencies", {"common"}}};
        const json common = {
            {"name", "common"},
            {"templates", json::array({{{"name", "Assets/Res/Box.prefab"}, {"object", {{"name", "Box"}}}}})}};
        const json special = {{"name", "ui/special"},
                              {"assets", json::array({{{"name", "Assets/Res/Special.txt"}, {"file", "login.txt"}}})},
                              {"packaged", false}};
        const json description = {
            {"settings", {{"remoteUrl", server->BaseUrl() + "/game"}, {"Channel", 20}, {"version", "1.2.0"}}},
            {"password", "secret"},
            {"codeEnType", 1},
            {"mixBundles", {"ui/special"}},
            {"resVersion", 57},
            {"whiteResVersion", 58},
            {"bundles", json::array({mainBundle, common, special})},
        };
        packer::PackOutputs outputs;
        outputs.server = root / "www" / "game";
        outputs.package = root / "package";
        fs::remove_all(*outputs.package);  // the fixture's settings, which the packed ones replace
        packer::Packer::Run(packer::DescriptionReader::Parse(description.dump()), root / "src", outputs);
        ResConfig::DestroyInstance();  // the app reads the packed settings
    }

    // Downloads every listed bundle the way the launcher does: again until it succeeds.
    void DownloadAll() {
        for (const auto& name : Server::ABInfoDict->Names()) {
            SCOPED_TRACE(name);
            for (int attempt = 0; attempt < 10; ++attempt) {
                auto request = Server::GetDownloadFileReq(name);
                request->Send();
                ASSERT_TRUE(Pump([&] { return request->IsDone(); }));
                if (Server::CheckResult(*request)) break;
            }
        }
    }
};

TEST_F(ServerContractTest, VersionListAndBundlesOfAPackedTree) {
    Server::AB_White = true;
    ASSERT_TRUE(RunToEnd(Server::GetResVersion(false)));
    EXPECT_EQ(Server::ResVersion, 58);
    EXPECT_TRUE(Server::Use_White_Version);
    ASSERT_TRUE(RunToEnd(Server::GetResABInfo()));
    ASSERT_TRUE(Server::ABInfoDict);
    EXPECT_EQ(Server::ABInfoDict->Names(),
              (std::vector<std::string>{ResConfig::ABEntryName(), "ui/main", "common", "ui/special"}));
    EXPECT_EQ(Requests(Tree("58/abinfo.json")), 1);

    // Every listed bundle lies in the version's folder under its name, with its size.
    DownloadAll();
    Server::ABInfoDict->ForEach([&](std::string_view listed, const ResModule::ABInfo& entry) {
        const std::string name(listed);
        const fs::path local = ResConfig::GetPathInPersistentData(name);
        ASSERT_TRUE(fs::exists(local)) << name;
        EXPECT_EQ(fs::file_size(local), static_cast<uintmax_t>(entry.size)) << name;
        EXPECT_EQ(ReadFile(local), ReadFile(root / "www" / "game" / "Online" / "Android" / "58" / name)) << name;
        EXPECT_EQ(Requests(Tree("58/" + name)), 1) << name;
    });
    EXPECT_TRUE(netErrors.empty());
}

TEST_F(ServerContractTest, FaultsOnTheWayAreReportedAndRetriedUntilEveryFileIsWhole) {
    server->SetStatus(Tree("resVer.txt"), 503, 1);
    server->SetCloseConnection(Tree("57/abinfo.json"), 2);
    server->SetCutBody(Tree("57/ui/main"), 10, 1);
    server->SetStatus(Tree("57/common"), 500, 1);
    server->SetCloseConnection(Tree("57/ui/special"), 3);

    auto version = Start(Server::GetResVersion(false));
    ASSERT_TRUE(Pump([&] { return netErrors.size() == 1; }));
    Advance(1);
    ASSERT_TRUE(Pump([&] { return version->Done(); }));
    EXPECT_EQ(Server::ResVersion, 57);
    EXPECT_FALSE(Server::Use_White_Version);

    ASSERT_TRUE(RunToEnd(Server::GetResABInfo()));
    ASSERT_TRUE(Server::ABInfoDict);
    DownloadAll();

    Server::ABInfoDict->ForEach([&](std::string_view listed, const ResModule::ABInfo& entry) {
        const std::string name(listed);
        const fs::path local = ResConfig::GetPathInPersistentData(name);
        EXPECT_EQ(fs::file_size(local), static_cast<uintmax_t>(entry.size)) << name;
        EXPECT_EQ(ReadFile(local), ReadFile(root / "www" / "game" / "Online" / "Android" / "57" / name)) << name;
    });
    EXPECT_EQ(Requests(Tree("resVer.txt")), 2);
    EXPECT_EQ(Requests(Tree("57/abinfo.json")), 3);
    EXPECT_EQ(Requests(Tree("57/ui/main")), 2);
    EXPECT_EQ(Requests(Tree("57/common")), 2);
    EXPECT_EQ(Requests(Tree("57/ui/special")), 4);
    EXPECT_EQ(Requests(Tree("57/" + ResConfig::ABEntryName())), 1);
    // One line per failed request, each naming its address.
    ASSERT_EQ(netErrors.size(), 1u + 2 + 1 + 1 + 3);
    for (const auto& [path, count] : std::vector<std::pair<std::string, int>>{{"resVer.txt", 1},
                                                                              {"57/abinfo.json", 2},
                                                                              {"57/ui/main", 1},
                                                                              {"57/common", 1},
                                                                              {"57/ui/special", 3}}) {
        int seen = 0;
        for (const auto& e : netErrors) seen += e.text.ends_with(" for url:" + server->Url(Tree(path))) ? 1 : 0;
        EXPECT_EQ(seen, count) << path;
    }
}

}  // namespace
