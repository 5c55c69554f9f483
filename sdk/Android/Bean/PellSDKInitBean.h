#pragma once
#include "engine/json/Fields.h"
#include "sdk/Android/Bean/PellSDKBaseBean.h"

namespace pellsdk {

// The native SDK finished its initialisation.
struct PellSDKInitBean : PellSDKBaseBean {
    ENGINE_JSON_FIELDS_WITH_BASE(PellSDKInitBean, PellSDKBaseBean)
};

}  // namespace pellsdk
