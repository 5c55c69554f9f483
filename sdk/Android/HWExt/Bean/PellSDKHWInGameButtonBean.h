#pragma once
#include <cstdint>

#include "engine/json/Fields.h"
#include "engine/json/Text.h"
#include "sdk/Android/Bean/PellSDKBaseBean.h"

namespace pellsdkHWExt {

// One in-game button that the native SDK offers, with its red-dot state.
struct PellSDKHWInGameButtonBean : pellsdk::PellSDKBaseBean {
    int32_t gameButtonId = 0;
    int32_t id = 0;
    bool showRedPoint = false;
    engine::json::Text url;

    ENGINE_JSON_FIELDS_WITH_BASE(PellSDKHWInGameButtonBean, pellsdk::PellSDKBaseBean, gameButtonId, id,
                                 showRedPoint, url)
};

}  // namespace pellsdkHWExt
