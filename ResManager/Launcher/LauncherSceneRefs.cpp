#include "ResManager/Launcher/LauncherSceneRefs.h"

#include "engine/core/SceneObject.h"

namespace ResModule {

void LauncherSceneRefs::SetShown(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace ResModule
