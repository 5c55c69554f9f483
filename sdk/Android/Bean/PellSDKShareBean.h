#pragma once
#include "engine/json/Fields.h"
#include "sdk/Android/Bean/PellSDKBaseBean.h"

namespace pellsdk {

// A share done.
struct PellSDKShareBean : PellSDKBaseBean {
    ENGINE_JSON_FIELDS_WITH_BASE(PellSDKShareBean, PellSDKBaseBean)
};

}  // namespace pellsdk
