#pragma once
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/WeakComponent.h"

namespace engine {
class Slider;
class Text;
class UiRect;
}  // namespace engine

namespace ResModule {

// The launcher scene's objects that its behaviour works with; handed to the
// behaviour when it is made, so that its creation hook finds them. They live under
// a root of their own, which game code may destroy first: each is held weakly, and
// an update of one that is gone does nothing.
struct LauncherSceneRefs {
    engine::WeakComponent<engine::Slider> progress;
    engine::WeakComponent<engine::Text> progressLabel;
    engine::WeakComponent<engine::Text> stateLabel;
    engine::WeakComponent<engine::Text> versionLabel;
    std::weak_ptr<engine::SceneObject> alertRoot;
    engine::WeakComponent<engine::Text> alertTitle;
    engine::WeakComponent<engine::Text> alertContent;
    engine::WeakComponent<engine::Text> alertCancel;
    engine::WeakComponent<engine::Text> alertConfirm;
    std::weak_ptr<engine::SceneObject> bg;
    std::weak_ptr<engine::SceneObject> tipAnim;
    engine::WeakComponent<engine::UiRect> slider;
    std::weak_ptr<engine::SceneObject> ani;

    // Shows or hides one of them, or the object of a component; nothing when it is
    // missing or gone.
    static void SetShown(const std::weak_ptr<engine::SceneObject>& object, bool shown);
    template <class T>
    static void SetShown(const engine::WeakComponent<T>& component, bool shown) {
        if (T* c = component.Get()) c->Object().SetActive(shown);
    }
};

}  // namespace ResModule
