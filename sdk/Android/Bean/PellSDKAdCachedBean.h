#pragma once
#include "engine/json/Fields.h"
#include "sdk/Android/Bean/PellSDKBaseBean.h"

namespace pellsdk {

// An advert finished loading and can be shown.
struct PellSDKAdCachedBean : PellSDKBaseBean {
    ENGINE_JSON_FIELDS_WITH_BASE(PellSDKAdCachedBean, PellSDKBaseBean)
};

}  // namespace pellsdk
