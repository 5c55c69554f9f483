#pragma once
#include <cstdint>

#include "engine/json/Fields.h"
#include "engine/json/Text.h"
#include "sdk/Android/Bean/PellSDKBaseBean.h"

namespace pellsdk {

// An action extension carried out, with its action code.
struct PellSDKActionBean : PellSDKBaseBean {
    int32_t type = 0;

    ENGINE_JSON_FIELDS_WITH_BASE(PellSDKActionBean, PellSDKBaseBean, type)
};

}  // namespace pellsdk
