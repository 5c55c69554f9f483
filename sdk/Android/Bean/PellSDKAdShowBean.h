#pragma once
#include "engine/json/Fields.h"
#include "sdk/Android/Bean/PellSDKBaseBean.h"

namespace pellsdk {

// An advert is being shown.
struct PellSDKAdShowBean : PellSDKBaseBean {
    ENGINE_JSON_FIELDS_WITH_BASE(PellSDKAdShowBean, PellSDKBaseBean)
};

}  // namespace pellsdk
