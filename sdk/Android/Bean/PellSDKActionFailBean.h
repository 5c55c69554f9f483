#pragma once
#include <cstdint>

#include "engine/json/Fields.h"
#include "engine/json/Text.h"
#include "sdk/Android/Bean/PellSDKFailBean.h"

namespace pellsdk {

// A failed action extension, with the action code that failed.
struct PellSDKActionFailBean : PellSDKFailBean {
    int32_t type = 0;

    ENGINE_JSON_FIELDS_WITH_BASE(PellSDKActionFailBean, PellSDKFailBean, type)
};

}  // namespace pellsdk
