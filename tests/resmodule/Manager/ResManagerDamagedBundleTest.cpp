// Stored bundles whose bytes fail a load, and packaged files of another version than
// the list names: neither may serve the listed bundle.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ResManager/Launcher/UnfinishedSync.h"
#include "ResManager/Manager/ResManager.h"
#include "engine/bundle/ObjectTemplate.h"
#include "engine/bundle/TextAsset.h"
#include "tests/resmodule/Manager/ResManagerFixture.h"
#include "tests/support/TestFiles.h"

using engine::LogLevel;
using ResModule::ResManager;

namespace {

namespace fs = std::filesystem;

class ResManagerDamagedBundleTest : public ResManagerFixture {};

std::string TextOf(const std::shared_ptr<engine::Bundle>& bundle, const std::string& name) {
    auto asset = bundle ? bundle->Load<engine::TextAsset>(name) : nullptr;
    return asset ? asset->Text() : "<none>";
}

// A stored copy that will not open is deleted; its packaged file, an older version,
// never stands in for it in this run, and the next start is told to synchronise again.
// A bundle that never had a stored copy is served from its packaged file.
TEST_F(ResManagerDamagedBundleTest, APackagedFileNeverStandsInForAStoredCopyDeletedAsDamaged) {
    Install({{"ui/stored", {"t"}}, {"ui/packaged", {"t"}}});
    for (const char* name : {"ui/stored", "ui/packaged"}) WriteTextBundle(name, {"t"}, "-package");
    WriteTextBundle("ui/stored", {"t"}, "-stored", Where::Persistent);
    const auto stored = PathOf("ui/stored", Where::Persistent);
    std::ofstream(stored, std::ios::binary | std::ios::trunc) << "not a bundle";
    ASSERT_FALSE(ResModule::UnfinishedSync::Found());

    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        std::shared_ptr<engine::Bundle> got;
        auto handle = M().LoadAssetBundleAsync("ui/stored", [&](std::shared_ptr<engine::Bundle> b) { got = b; });
        ASSERT_TRUE(Finish(handle));
        EXPECT_EQ(handle->Status, Status::Failed);
        EXPECT_EQ(TextOf(got, "t"), "<none>");
        EXPECT_FALSE(fs::exists(stored));
    }
    EXPECT_TRUE(log->Has(LogLevel::Warning, "ResManager: the stored copy of ui/stored was deleted as damaged; its "
                                            "packaged file does not stand in for it"));
    EXPECT_TRUE(ResModule::UnfinishedSync::Found());
    EXPECT_TRUE(fs::exists(PathOf("ui/stored", Where::Package)));

    std::shared_ptr<engine::Bundle> got;
    ASSERT_TRUE(Finish(M().LoadAssetBundleAsync("ui/packaged", [&](std::shared_ptr<engine::Bundle> b) { got = b; })));
    EXPECT_EQ(TextOf(got, "t"), "t-package");
}

// A bundle that opens, but whose table lists an entry that cannot be read, or whose
// scene is not registered under its name: a stored copy is deleted like one that does
// not open; a packaged file stays, and so does a stored bundle asked for what it lacks.
TEST_F(ResManagerDamagedBundleTest, AStoredBundleWhoseBytesFailALoadAfterItOpenedIsDeleted) {
    struct Case {
        std::string what;
        std::string bundle;
        Where where;
        bool scene;
        bool damaged;
    };
    const std::vector<Case> cases{
        {"an object template that cannot be read", "ui/stored", Where::Persistent, false, true},
        {"the same in the package", "ui/packaged", Where::Package, false, true},
        {"an asset the bundle does not hold", "ui/intact", Where::Persistent, false, false},
        {"a scene its bundle does not register", "storedscene", Where::Persistent, true, true},
        {"the same in the package", "packagedscene", Where::Package, true, true},
    };
    std::vector<std::pair<std::string, std::vector<std::string>>> list;
    for (const auto& c : cases) list.push_back({c.bundle, c.scene ? std::vector<std::string>{} : std::vector<std::string>{"Assets/" + c.bundle + ".prefab"}});
    Install(list);

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what + ": " + c.bundle);
        const fs::path path = PathOf(c.bundle, c.where);
        engine::BundleWriter w(c.bundle);
        if (c.scene) {
            w.AddScene(c.bundle == "storedscene" ? "StoredScene" : "PackagedScene", {engine::TemplateObject{"Root", {}}});
        } else if (c.damaged) {
            w.AddObjectTemplate("Assets/" + c.bundle + ".prefab", engine::TemplateObject{"DamagedTemplate", {}});
        } else {
            w.AddObjectTemplate("Assets/other.prefab", engine::TemplateObject{"DamagedTemplate", {}});
        }
        WriteBundle(c.bundle, w, c.where);
        if (c.scene) {
            // One letter of the scene's name in the table.
            ASSERT_TRUE(testsupport::TestFiles::Overwrite(path, "Scene", "Scenf"));
        } else if (c.damaged) {
            // The object's component count runs past its record.
            ASSERT_TRUE(testsupport::TestFiles::Overwrite(path, std::string("DamagedTemplate\0\0\0\0", 19),
                                                          "DamagedTemplate\xff\xff\xff\xff"));
        }
        log->Clear();

        if (c.scene) {
            auto handle = M().LoadSceneAsync(c.bundle == "storedscene" ? "StoredScene" : "PackagedScene");
            ASSERT_TRUE(Finish(handle));
            EXPECT_EQ(handle->Status, Status::Failed);
        } else {
            auto handle = M().LoadAssetAsync<engine::ObjectTemplate>("Assets/" + c.bundle + ".prefab");
            ASSERT_NE(handle, nullptr);
            ASSERT_TRUE(Finish(handle));
            EXPECT_EQ(handle->Status, Status::Failed);
        }
        const bool deleted = c.damaged && c.where == Where::Persistent;
        EXPECT_EQ(fs::exists(path), !deleted);
        EXPECT_EQ(log->Has(LogLevel::Warning, "ResManager: deleted the damaged bundle file " + path.string()), deleted);
    }
}

}  // namespace
