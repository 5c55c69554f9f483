#pragma once

namespace engine {
class SceneObject;
class Slider;
class Text;
class UiRect;
}  // namespace engine

namespace ResModule {

// The launcher scene's objects that its behaviour works with; handed to the
// behaviour when it is made, so that its creation hook finds them.
struct LauncherSceneRefs {
    engine::Slider* progress = nullptr;
    engine::Text* progressLabel = nullptr;
    engine::Text* stateLabel = nullptr;
    engine::Text* versionLabel = nullptr;
    engine::SceneObject* alertRoot = nullptr;
    engine::Text* alertTitle = nullptr;
    engine::Text* alertContent = nullptr;
    engine::Text* alertCancel = nullptr;
    engine::Text* alertConfirm = nullptr;
    engine::SceneObject* bg = nullptr;
    engine::SceneObject* tipAnim = nullptr;
    engine::UiRect* slider = nullptr;
    engine::SceneObject* ani = nullptr;

    // Shows or hides one of them; nothing when the scene lacks it.
    static void SetShown(engine::SceneObject* object, bool shown);
};

}  // namespace ResModule
