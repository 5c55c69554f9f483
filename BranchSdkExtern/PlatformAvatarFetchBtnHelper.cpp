/*
 * Rejects a null button, then keeps the given pointers and callback without using them further.
 */
#include "BranchSdkExtern/PlatformAvatarFetchBtnHelper.h"

#include "BranchSdkExtern/ChannelNullError.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"

namespace {

engine::Button* Required(engine::Button* btn) {
    if (!btn) throw BranchSdkExtern::ChannelNullError("PlatformAvatarFetchBtnHelper needs a button");
    return btn;
}

}  // namespace

// Members are initialised in declaration order, transform first, so Required throws before a null
// btn is dereferenced or anything is stored. uiCam and onGetResult are taken unchecked, so either
// may be empty.
PlatformAvatarFetchBtnHelper::PlatformAvatarFetchBtnHelper(engine::Button* btn, engine::SceneObject* uiCam,
                                                           std::function<void(bool, const std::string&)> onGetResult)
    : transform(Required(btn)->Object().GetComponent<engine::UiRect>()),
      btn(btn),
      uiCam(uiCam),
      onGetResult(std::move(onGetResult)) {}

void PlatformAvatarFetchBtnHelper::OnClickBtn() {}
void PlatformAvatarFetchBtnHelper::OnStart() {}
void PlatformAvatarFetchBtnHelper::OnEnable() {}
void PlatformAvatarFetchBtnHelper::OnDisable() {}
void PlatformAvatarFetchBtnHelper::OnDestroy() {}
