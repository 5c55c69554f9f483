/*
 * Switches a weakly held scene object on or off, skipping dead ones.
 */
#include "ResManager/Launcher/LauncherSceneRefs.h"

namespace ResModule {

void LauncherSceneRefs::SetShown(const std::weak_ptr<engine::SceneObject>& object, bool shown) {
    if (engine::IsAlive(object)) object.lock()->SetActive(shown);
}

}  // namespace ResModule
