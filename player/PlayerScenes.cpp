/*
 * Registers the scenes that can be opened by name and answers questions about them from a catalog
 * filled for that purpose.
 */
#include "player/PlayerScenes.h"

#include <algorithm>

#include "ResManager/Launcher/LauncherScene.h"
#include "engine/core/Player.h"
#include "engine/core/SceneCatalog.h"
#include "sdk/Android/Demo/DemoScene.h"

namespace gameplayer {

void PlayerScenes::Register() {
    ResModule::LauncherScene::Register();
    pellsdkdemo_nx::DemoScene::Register();
}

std::vector<std::string> PlayerScenes::Names() {
    // Made before Register, which needs a current player; it goes away again when the names are
    // returned.
    engine::Player player;
    Register();
    return player.Scenes().SceneNames();
}

bool PlayerScenes::Has(const std::string& name) {
    const auto names = Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

void PlayerScenes::List(std::ostream& out) {
    for (const auto& name : Names()) out << name << '\n';
}

}  // namespace gameplayer
