#pragma once
#include "engine/json/Fields.h"
#include "engine/json/Text.h"

namespace pellsdk {

// The base of the result records that the native SDK's callbacks fill.
struct PellSDKBaseBean {
    engine::json::Text extData;

    ENGINE_JSON_FIELDS(PellSDKBaseBean, extData)
};

}  // namespace pellsdk
