#pragma once
#include <cstdint>

#include "engine/json/Fields.h"
#include "engine/json/Text.h"
#include "sdk/Android/Bean/PellSDKBaseBean.h"

namespace pellsdk {

// The answer to an asynchronous extension call; statusCode 1 means success.
struct PellSDKDispatchBean : PellSDKBaseBean {
    engine::json::Text apiName = "";
    int32_t statusCode = 0;
    engine::json::Text returnData = "";

    ENGINE_JSON_FIELDS_WITH_BASE(PellSDKDispatchBean, PellSDKBaseBean, apiName, statusCode, returnData)
};

}  // namespace pellsdk
