#pragma once
#include <cstdint>

#include "engine/json/Fields.h"
#include "engine/json/Text.h"
#include "sdk/Android/Bean/PellSDKBaseBean.h"

namespace pellsdk {

// A payment done: the order id that the payment platform gave.
struct PellSDKPayBean : PellSDKBaseBean {
    engine::json::Text platformOrderID;

    ENGINE_JSON_FIELDS_WITH_BASE(PellSDKPayBean, PellSDKBaseBean, platformOrderID)
};

}  // namespace pellsdk
