/*
 * Builds the launcher's object tree in code and registers it as a scene. Register hands the
 * catalog BuildLauncherScene, which runs Build when called. Build makes the canvas with its
 * widgets first, collects weak references to them, and passes these to HotUpdate on a separate
 * root object. The alert buttons are connected last, since their handlers need the finished
 * behaviour.
 */
#include "ResManager/Launcher/LauncherScene.h"

#include <memory>

#include "ResManager/Launcher/HotUpdate.h"
#include "ResManager/Manager/ResManager.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace ResModule {

namespace {

engine::Text& Label(const char* name, engine::SceneObject& parent) {
    return engine::SceneObject::Create(name, &parent).AddComponent<engine::Text>();
}

// A button with its caption on a child "Label".
engine::Button& ButtonWithCaption(const char* name, engine::SceneObject& parent,
                                  engine::WeakComponent<engine::Text>& caption) {
    auto& object = engine::SceneObject::Create(name, &parent);
    // Only the caption goes back through the reference; the button itself is returned so that
    // Build can attach its click handler.
    caption = &Label("Label", object);
    return object.AddComponent<engine::Button>();
}

}  // namespace

HotUpdate& LauncherScene::Build() {
    LauncherSceneRefs refs;
    auto& canvas = engine::SceneObject::Create("Canvas");
    refs.bg = engine::SceneObject::Create("Bg", &canvas).WeakRef();
    refs.ani = engine::SceneObject::Create("Ani", &canvas).WeakRef();
    refs.tipAnim = engine::SceneObject::Create("TipAnim", &canvas).WeakRef();

    auto& progress = engine::SceneObject::Create("Progress", &canvas);
    refs.progress = &progress.AddComponent<engine::Slider>();
    // Sits on the same object as the Slider, so hiding refs.progress also hides this rectangle and
    // the progress label below it.
    refs.slider = &progress.AddComponent<engine::UiRect>();
    refs.progressLabel = &Label("ProgressLabel", progress);
    refs.stateLabel = &Label("StateLabel", canvas);
    refs.versionLabel = &Label("VersionLabel", canvas);

    // Hidden until an alert opens, so that its buttons cannot be tapped before then.
    auto& alert = engine::SceneObject::Create("Alert", &canvas);
    alert.SetActive(false);
    refs.alertRoot = alert.WeakRef();
    refs.alertTitle = &Label("Title", alert);
    refs.alertContent = &Label("Content", alert);
    auto& cancel = ButtonWithCaption("Cancel", alert, refs.alertCancel);
    auto& confirm = ButtonWithCaption("Confirm", alert, refs.alertConfirm);

    // Made last, so that its creation hook finds every reference.
    auto& launcherObject = engine::SceneObject::Create(LauncherObjectName);
    auto& launcher = launcherObject.AddComponent<HotUpdate>(refs);
    // The buttons live under the canvas, not under the launcher object, and may outlive it. The
    // handlers therefore test this weak reference before they touch the raw pointer, which would
    // dangle once the object is gone.
    std::weak_ptr<engine::SceneObject> self = launcherObject.WeakRef();
    HotUpdate* target = &launcher;
    cancel.AddClickHandler([self, target] {
        if (engine::IsAlive(self)) target->OnClickAlertCancel();
    });
    confirm.AddClickHandler([self, target] {
        if (engine::IsAlive(self)) target->OnClickAlertConfirm();
    });
    return launcher;
}

void LauncherScene::Register() {
    engine::SceneCatalog::Instance().RegisterScene(SceneName, BuildLauncherScene);
    ResManager::RegisterComponentTypes();
}

// Drops the reference that Build returns, leaving a plain function without a result for the
// catalog.
void BuildLauncherScene() { LauncherScene::Build(); }

}  // namespace ResModule
