#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ResManager/Config/ClientInfo.h"
#include "ResManager/Config/ResConfig.h"
#include "ResManager/Formats/SecurityStream.h"
#include "ResManager/Util/StringLessIgnoreCase.h"
#include "engine/bundle/Bundle.h"
#include "engine/bundle/BundleManifest.h"
#include "engine/bundle/ObjectTemplate.h"
#include "engine/bundle/TextAsset.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Player.h"
#include "engine/json/Json.h"
#include "engine/platform/Device.h"
#include "tests/packer/PackerFixture.h"
#include "tools/packer/Md5.h"

using ResModule::EncryptMode;
using ResModule::ResConfig;
namespace fs = std::filesystem;

namespace {

class PackedTreeTest : public PackerFixture {
protected:
    void TearDown() override {
        engine::Bundle::UnloadAll(true);
        ResConfig::DestroyInstance();
        engine::Device::Reset();
        PackerFixture::TearDown();
    }

    // Opens a stored bundle the way the app's loader does, by its name.
    std::shared_ptr<engine::Bundle> OpenStored(const std::string& name, const fs::path& path,
                                               std::set<EncryptMode>& formsSeen) {
        std::shared_ptr<engine::BundleOpenOperation> op;
        auto config = ResConfig::GetInstance();
        if (name == ResConfig::ABEntryName()) {
            formsSeen.insert(EncryptMode::None);
            op = engine::Bundle::OpenFileAsync(path.string(), 0);
        } else if (ResConfig::EncryptModeForAB(name) == EncryptMode::Offset) {
            formsSeen.insert(EncryptMode::Offset);
            op = engine::Bundle::OpenFileAsync(path.string(), static_cast<uint64_t>(config->OffsetForAB(name)));
        } else {
            formsSeen.insert(EncryptMode::Mix);
            auto stream = std::make_shared<ResModule::SecurityStream>(config->MixCodeForAB(name), path.string());
            streams.push_back(stream);
            op = engine::Bundle::OpenStreamAsync(stream);
        }
        EXPECT_TRUE(player.StepUntil([&] { return op->IsDone(); }, 10));
        EXPECT_TRUE(op->Result()) << name << ": " << op->Error();
        return op->Result();
    }

    static std::string TextOf(engine::Bundle& bundle, const std::string& asset) {
        auto text = bundle.Load<engine::TextAsset>(asset);
        return text ? text->Text() : "<none>";
    }

    engine::Player player{std::make_shared<engine::ManualClock>()};
    std::vector<std::shared_ptr<ResModule::SecurityStream>> streams;
};

TEST_F(PackedTreeTest, ServerAndPackageTreesHoldEveryFile) {
    ASSERT_EQ(Pack(Description()), 0) << lastErr;
    EXPECT_EQ(Read(server / "Online/Android/resVer.txt"), "57");
    EXPECT_EQ(Read(server / "Online/Android/resVer_white.txt"), "58");
    // A whitelisted device finds its version's folder with the same content.
    EXPECT_EQ(Read(server / "Online/Android/58/abinfo.json"), Read(server / "Online/Android/57/abinfo.json"));
    EXPECT_EQ(Read(server / "PQ/Android/3/appversion.txt"), "1.3.0");
    EXPECT_EQ(Read(server / "PQ/Android/appAddress.txt"), "https://example.invalid/app");
    auto client = engine::json::ReadRecord<ClientInfo>(Read(server / "PQ/Android/1.2.0/client.json"));
    ASSERT_TRUE(client);
    EXPECT_EQ(client->serverId, 3);
    EXPECT_EQ(client->NoticeURL, "http://notice");

    // The bundle list: compact, in description order after the manifest bundle,
    // members md5, size, assets; each entry describes the stored file.
    const fs::path version = server / "Online/Android/57";
    const std::string listText = Read(version / "abinfo.json");
    const auto list = nlohmann::ordered_json::parse(listText);
    EXPECT_EQ(list.dump(), listText);
    std::vector<std::string> names;
    for (const auto& [name, entry] : list.items()) {
        names.push_back(name);
        std::vector<std::string> members;
        for (const auto& m : entry.items()) members.push_back(m.key());
        EXPECT_EQ(members, (std::vector<std::string>{"md5", "size", "assets"}));
        const auto stored = ReadBytes(version / name);
        EXPECT_EQ(entry["size"].get<size_t>(), stored.size()) << name;
        EXPECT_EQ(entry["md5"].get<std::string>(), packer::Md5::Hex(stored)) << name;
        const auto assets = entry["assets"].get<std::vector<std::string>>();
        EXPECT_TRUE(std::is_sorted(assets.begin(), assets.end(), ResModule::StringLessIgnoreCase{})) << name;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Android.abmf", "ui/main", "common", "ui/special", "entryscene",
                                               "aotgenericassembly", "hotupdateassembly0"}));
    EXPECT_EQ(list["common"]["assets"],
              nlohmann::ordered_json({"Assets/Res/Font/A.bin", "Assets/Res/Font/b.bin", "Assets/Res/Font/_c.bin"}));
    EXPECT_EQ(list["ui/main"]["assets"],
              nlohmann::ordered_json({"Assets/Res/UI/Login.prefab", "Assets/Res/UI/login.txt"}));
    EXPECT_EQ(list["entryscene"]["assets"], nlohmann::ordered_json::array());

    // The package: the settings file and every packaged bundle, stored alike.
    EXPECT_TRUE(fs::exists(package / "ResConfig.json"));
    const auto packaged = nlohmann::ordered_json::parse(Read(package / "res/abinfo.json"));
    EXPECT_FALSE(packaged.contains("ui/special"));
    EXPECT_FALSE(fs::exists(package / "res/ui/special"));
    EXPECT_EQ(packaged.size(), list.size() - 1);
    for (const auto& [name, entry] : packaged.items()) {
        EXPECT_EQ(entry, list[name]) << name;
        EXPECT_EQ(ReadBytes(package / "res" / name), ReadBytes(version / name)) << name;
    }
    // Nothing but the two trees is left in the output folder.
    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(root / "out")) left.insert(e.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"server", "package"}));
}

TEST_F(PackedTreeTest, EngineReadsThePackedTreeInEveryStoredForm) {
    for (const int codeEnType : {0, 1, 2}) {
        SCOPED_TRACE(codeEnType);
        auto description = Description();
        description["codeEnType"] = codeEnType;
        ASSERT_EQ(Pack(description), 0) << lastErr;

        // The app side: the packed settings, loaded as the app loads them.
        engine::Device::Reset();
        engine::Device::Instance().packagedDataDir = package.string();
        ResConfig::DestroyInstance();
        auto config = ResConfig::GetInstance();
        EXPECT_EQ(config->assemblyLoadOrder, (std::vector<std::string>{"Core.dll,Game.dll"}));
        EXPECT_EQ(static_cast<int>(config->codeEnType), codeEnType);
        EXPECT_EQ(config->mixBundles, (std::vector<std::string>{"ui/special"}));
        EXPECT_EQ(config->GetClientJsonPath(), "http://127.0.0.1:8080/game/PQ/Android/1.2.0/client.json");

        std::set<EncryptMode> forms;
        std::map<std::string, std::shared_ptr<engine::Bundle>> open;
        const auto list = nlohmann::ordered_json::parse(Read(server / "Online/Android/57/abinfo.json"));
        for (const auto& [name, entry] : list.items()) {
            // Packaged bundles from the package, the others from the server.
            const fs::path inPackage = ResConfig::GetPathInPackage(name);
            const fs::path path = fs::exists(inPackage) ? inPackage : server / "Online/Android/57" / name;
            open[name] = OpenStored(name, path, forms);
            ASSERT_TRUE(open[name]) << name;
        }
        EXPECT_EQ(forms, (std::set<EncryptMode>{EncryptMode::None, EncryptMode::Offset, EncryptMode::Mix}));
        EXPECT_EQ(ResConfig::EncryptModeForAB("ui/special"), EncryptMode::Mix);
        EXPECT_EQ(ResConfig::EncryptModeForAB("ui/main"), EncryptMode::Offset);

        auto manifest = open["Android.abmf"]->Load<engine::BundleManifest>(engine::BundleManifest::AssetName);
        ASSERT_TRUE(manifest);
        EXPECT_EQ(manifest->DirectDependencies("entryscene"), (std::vector<std::string>{"ui/main"}));
        EXPECT_EQ(manifest->AllDependencies("entryscene"), (std::vector<std::string>{"ui/main", "common"}));
        EXPECT_EQ(manifest->AllBundles().size(), list.size() - 1);

        EXPECT_EQ(TextOf(*open["ui/main"], "Assets/Res/UI/login.txt"), "登录界面");
        auto login = open["ui/main"]->Load<engine::ObjectTemplate>("Assets/Res/UI/Login.prefab");
        ASSERT_TRUE(login);
        ASSERT_EQ(login->Components().size(), 1u);
        EXPECT_EQ(login->Components()[0].typeName, "Game.LoginView");
        EXPECT_EQ(login->Components()[0].fields.at("title"), "登录");
        EXPECT_EQ(TextOf(*open["common"], "Assets/Res/Font/_c.bin"), std::string("\0\1\2font", 7));
        EXPECT_EQ(TextOf(*open["ui/special"], "Assets/Res/Special.txt"), "登录界面");
        EXPECT_EQ(TextOf(*open["aotgenericassembly"], "base.meta"), "metadata image");
        EXPECT_TRUE(open["entryscene"]->HoldsScenes());
        EXPECT_EQ(open["entryscene"]->SceneNames(), (std::vector<std::string>{"EntryScene"}));

        // Code packages come back through the decoder the settings choose.
        for (const auto& [package, plain] : {std::pair{"Core.dll", std::string(300, 'c')},
                                             std::pair{"Game.dll", std::string("game code package bytes")}}) {
            auto asset = open["hotupdateassembly0"]->Load<engine::TextAsset>(package);
            ASSERT_TRUE(asset) << package;
            std::vector<uint8_t> bytes = asset->Bytes();
            if (config->codeEnType == ResModule::CodeEnType::V1) bytes = config->CodeDeV1(package, bytes);
            if (config->codeEnType == ResModule::CodeEnType::V2) bytes = config->CodeDeV2(package, bytes);
            EXPECT_EQ(std::string(bytes.begin(), bytes.end()), plain) << package;
            if (config->codeEnType != ResModule::CodeEnType::None) {
                EXPECT_NE(asset->Bytes(), bytes);
            }
        }

        for (auto& [name, bundle] : open) bundle->Unload(true);
        for (auto& stream : streams) stream->Close();
        streams.clear();
    }
}

TEST_F(PackedTreeTest, ReviewTreeAndFillerLength) {
    // Names whose derived filler is 0 and 5 bytes under the password.
    ResConfig config;
    config.SetPassword("secret");
    std::string none, some;
    for (int i = 0; none.empty() || some.empty(); ++i) {
        const std::string name = "extra/b" + std::to_string(i);
        if (config.OffsetForAB(name) == 0 && none.empty()) none = name;
        if (config.OffsetForAB(name) == 5 && some.empty()) some = name;
    }
    auto description = Description();
    description["client"]["Tishen"] = true;
    for (const auto& name : {none, some})
        description["bundles"].push_back(
            {{"name", name}, {"assets", {{{"name", "Assets/" + name}, {"file", "ui/login.txt"}}}}});
    ASSERT_EQ(Pack(description), 0) << lastErr;

    EXPECT_EQ(Read(server / "PQ/Android/2/appversion.txt"), "1.3.0");
    EXPECT_FALSE(fs::exists(server / "Online"));
    const fs::path version = server / "Audit/Android/57";
    EXPECT_EQ(Read(server / "Audit/Android/resVer.txt"), "57");
    // The bundle follows its filler at once: none at all for length 0.
    EXPECT_EQ(Read(version / none).substr(0, 4), "BNDL");
    EXPECT_EQ(Read(version / some).substr(0, 9), std::string(5, '\0') + "BNDL");
    EXPECT_EQ(Read(version / none).size() + 5, Read(version / some).size());
    // The manifest bundle is plain; a mix bundle keeps its header as built.
    EXPECT_EQ(Read(version / "Android.abmf").substr(0, 4), "BNDL");
    EXPECT_EQ(Read(version / "hotupdateassembly0").substr(0, 4), "BNDL");
}

TEST(Md5, KnownDigests) {
    const std::string abc = "abc";
    EXPECT_EQ(packer::Md5::Hex(std::span(reinterpret_cast<const uint8_t*>(abc.data()), abc.size())),
              "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(packer::Md5::Hex({}), "d41d8cd98f00b204e9800998ecf8427e");
}

}  // namespace
