#pragma once
#include <cstdint>

#include "engine/json/Fields.h"
#include "engine/json/Text.h"
#include "sdk/Android/Bean/PellSDKBaseBean.h"

namespace pellsdk {

// A failure: its code as text (an advert failure sends a PellSDKAdErrorCode value,
// "-303" a closed advert) and its message.
struct PellSDKFailBean : PellSDKBaseBean {
    engine::json::Text code;
    engine::json::Text msg;

    ENGINE_JSON_FIELDS_WITH_BASE(PellSDKFailBean, PellSDKBaseBean, code, msg)
};

}  // namespace pellsdk
