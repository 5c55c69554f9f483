/*
 * Groundwork shared by the bundle tests: sample content, two component types to build from it, and
 * a fixture that registers them, makes a temp directory and drives a player by hand. FullWriter
 * packs the sample content; its bytes go through WriteFile or OpenBytes into an open operation,
 * and Finish steps frames until that operation is done. Component names and loaded bundles are
 * process-wide, so TearDown clears both before the next test.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/bundle/Bundle.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/bundle/TemplateFields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Player.h"
#include "tests/engine/bundle/MemoryStream.h"

namespace bundletest {

// A component that takes its values from a stored object.
struct Label : engine::Behaviour, engine::TemplateFields {
    std::map<std::string, std::string> fields;
    void ApplyFields(const std::map<std::string, std::string>& f) override { fields = f; }
};

// A component without stored values.
struct Marker : engine::Component {};

inline std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

inline engine::TemplateObject LoginObject() {
    return {"Login",
            {{"Game.Label", {{"assetPath", "Assets/Res/UI/Login.prefab"}, {"text", "登录"}}}, {"Game.Marker", {}}}};
}

// A bundle with one entry of every kind.
inline engine::BundleWriter FullWriter() {
    engine::BundleWriter w("ui/main");
    // The explicit length of 8 keeps the embedded NUL; built from the bare literal, the string
    // would end after "hi".
    w.AddTextAsset("Assets/Res/Config/hello.txt", Bytes(std::string("hi\0there", 8)));
    w.AddObjectTemplate("Assets/Res/UI/Login.prefab", LoginObject());
    w.AddScene("EntryScene", {{"Canvas", {{"Game.Marker", {}}}}, {"Main", {{"Game.Label", {{"k", "v"}}}}}});
    w.SetManifest({{"ui/main", {"common"}}, {"common", {}}});
    return w;
}

class BundleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ComponentRegistry::Register<Label>("Game.Label");
        engine::ComponentRegistry::Register<Marker>("Game.Marker");
        // Process id plus test name keeps test processes running side by side out of each other's
        // files.
        dir = std::filesystem::temp_directory_path() /
              ("bundle-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        engine::Bundle::UnloadAll(true);
        engine::ComponentRegistry::Unregister("Game.Label");
        engine::ComponentRegistry::Unregister("Game.Marker");
        std::filesystem::remove_all(dir);
    }

    std::string WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
        const auto path = (dir / name).string();
        // The temporary stream flushes and closes at the end of this statement, so the file is
        // complete when its path is returned.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    // Runs frames until the open has completed and gives its result.
    std::shared_ptr<engine::Bundle> Finish(const std::shared_ptr<engine::BundleOpenOperation>& op) {
        // A failed open also counts as done and gives a null result, so callers check the pointer.
        // EXPECT is used because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(player.StepUntil([&] { return op->IsDone(); }, 5));
        return op->Result();
    }
    std::shared_ptr<engine::Bundle> OpenBytes(const std::vector<uint8_t>& bytes) {
        return Finish(engine::Bundle::OpenStreamAsync(std::make_shared<MemoryStream>(bytes)));
    }

    engine::Player player{std::make_shared<engine::ManualClock>()};
    engine::LogCapture logs;
    std::filesystem::path dir;
};

}  // namespace bundletest
