#pragma once
#include "engine/json/Fields.h"
#include "sdk/Android/Bean/PellSDKBaseBean.h"

namespace pellsdk {

// The advert SDK finished its initialisation.
struct PellSDKAdInitBean : PellSDKBaseBean {
    ENGINE_JSON_FIELDS_WITH_BASE(PellSDKAdInitBean, PellSDKBaseBean)
};

}  // namespace pellsdk
