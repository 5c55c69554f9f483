/*
 * Loads game code from the bytes of a shared library and checks that the behaviour type it
 * registers can be used by a scene in the host. Loading a package runs its entry, which puts
 * FrameCounter into the component registry; a scene callback then creates the component by that
 * name, so the load must come before the scene. Bad bytes must raise HotCodeLoadException and must
 * not stop a later load.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Player.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/SceneObject.h"
#include "engine/hotcode/HotCodeRuntime.h"

using namespace engine;

namespace {

std::vector<uint8_t> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector and no error, which is why the first test
    // asserts that the bytes are not empty.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CodePackageTest : public ::testing::Test {
protected:
    // The registry outlives the test, so the name is removed before and after. Otherwise a
    // registration from an earlier test could make a check pass.
    CodePackageTest() { ComponentRegistry::Unregister("FrameCounter"); }
    ~CodePackageTest() override { ComponentRegistry::Unregister("FrameCounter"); }
    Player player{std::make_shared<ManualClock>()};
    LogCapture log;
};

TEST_F(CodePackageTest, PackageLoadedFromBytesRegistersATypeThatASceneInstantiates) {
    const auto bytes = ReadFile(TEST_GAME_PACKAGE_PATH);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(HotCodeRuntime::LoadCodePackage(bytes), "TestGamePackage");
    ASSERT_TRUE(ComponentRegistry::Has("FrameCounter"));
    EXPECT_NE(HotCodeRuntime::LoadedPackages().size(), 0u);

    SceneCatalog::Instance().RegisterScene("PackageScene", [] {
        auto& cube = SceneObject::Create("Cube");
        ComponentRegistry::Create("FrameCounter", cube);
    });
    auto op = SceneCatalog::Instance().LoadSceneAsync("PackageScene");
    ASSERT_TRUE(player.StepUntil([&] { return op->IsDone(); }));
    ASSERT_TRUE(op->Succeeded());
    auto* cube = SceneObject::Find("Cube");
    ASSERT_NE(cube, nullptr);
    ASSERT_EQ(cube->Behaviours().size(), 1u);

    // The package's behaviour runs in the host's frames and writes to the host's log.
    player.StepFrame();
    player.StepFrame();
    cube->SendMessage("Report", "cube");
    EXPECT_TRUE(log.HasFragment(LogLevel::Info, "FrameCounter cube frames: "));
    // The first check accepts any count and this one rules out 0, so the test does not depend on
    // how many frames the load took.
    EXPECT_FALSE(log.Has(LogLevel::Info, "FrameCounter cube frames: 0"));
    SceneCatalog::Instance().UnregisterScene("PackageScene");
}

TEST_F(CodePackageTest, BytesThatAreNoCodePackageFailTheLoad) {
    // The literal is split because E is a hex digit and would otherwise be read as part of the
    // escape. The result starts with the ELF magic but has no valid library behind it.
    const std::string text = "\x7f" "ELF but not really";
    EXPECT_THROW(HotCodeRuntime::LoadCodePackage(std::span<const uint8_t>()), HotCodeLoadException);
    EXPECT_THROW(HotCodeRuntime::LoadCodePackage(std::string_view(text)), HotCodeLoadException);
    EXPECT_THROW(HotCodeRuntime::LoadCodePackage(ReadFile(TEST_PACKAGE_WITHOUT_ENTRY_PATH)), HotCodeLoadException);
}

TEST_F(CodePackageTest, APackageLoadsAfterAFailedOneAndAgainAfterItself) {
    // A library that failed stays mapped; the next package must not be taken for it.
    EXPECT_THROW(HotCodeRuntime::LoadCodePackage(ReadFile(TEST_PACKAGE_WITHOUT_ENTRY_PATH)), HotCodeLoadException);
    const auto bytes = ReadFile(TEST_GAME_PACKAGE_PATH);
    EXPECT_EQ(HotCodeRuntime::LoadCodePackage(bytes), "TestGamePackage");
    // Removes the name that the first load registered, so that finding it below proves that the
    // second load ran the entry again.
    ComponentRegistry::Unregister("FrameCounter");
    EXPECT_EQ(HotCodeRuntime::LoadCodePackage(bytes), "TestGamePackage");
    EXPECT_TRUE(ComponentRegistry::Has("FrameCounter"));
}

}  // namespace
