// The demo game's code package: the launcher loads it from its code-package
// bundle, and its entry registers the component types that the entry scene names.
#include "demo/game/GameMain.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/hotcode/GamePackage.h"

GAME_PACKAGE_ENTRY("DemoGame") {
    engine::ComponentRegistry::Register<demogame::GameMain>(demogame::GameMain::TypeName);
}
