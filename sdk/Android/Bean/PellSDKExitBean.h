#pragma once
#include "engine/json/Fields.h"
#include "sdk/Android/Bean/PellSDKBaseBean.h"

namespace pellsdk {

// The player confirmed leaving the game.
struct PellSDKExitBean : PellSDKBaseBean {
    ENGINE_JSON_FIELDS_WITH_BASE(PellSDKExitBean, PellSDKBaseBean)
};

}  // namespace pellsdk
