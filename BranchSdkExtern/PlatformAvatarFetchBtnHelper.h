#pragma once
#include <functional>
#include <string>

namespace engine {
class Button;
class UiRect;
class SceneObject;
}  // namespace engine

// Holds an avatar button of a mini-game platform; nothing on this platform fetches
// avatars, so its operations are empty and the callback is never invoked.
class PlatformAvatarFetchBtnHelper {
public:
    // btn is required: nullptr raises BranchSdkExtern::ChannelNullError.
    PlatformAvatarFetchBtnHelper(engine::Button* btn, engine::SceneObject* uiCam,
                                 std::function<void(bool, const std::string&)> onGetResult);

    void OnClickBtn();
    void OnStart();
    void OnEnable();
    void OnDisable();
    void OnDestroy();

private:
    engine::UiRect* transform;  // the button's placement, when it has one
    engine::Button* btn;
    engine::SceneObject* uiCam;  // the user-interface camera's object
    std::function<void(bool, const std::string&)> onGetResult;
};
