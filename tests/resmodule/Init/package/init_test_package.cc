// A code package of the bootstrap tests: its entry registers one component type
// under the package's own name, so a test can tell which packages were loaded.
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/hotcode/GamePackage.h"

namespace {

class InitTestComponent : public engine::Behaviour {};

}  // namespace

GAME_PACKAGE_ENTRY(INIT_TEST_PACKAGE_NAME) {
    engine::ComponentRegistry::Register<InitTestComponent>(INIT_TEST_PACKAGE_NAME "Component");
}
