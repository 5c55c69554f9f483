#pragma once
#include <cstdint>

#include "engine/json/Fields.h"
#include "engine/json/Text.h"
#include "sdk/Android/Bean/PellSDKBaseBean.h"

namespace pellsdk {

// The members of the advert platform text (PellSDK::GetAdPlatform); adPlatform is a
// PellSDKAdPlatform code.
struct PellSDKAdPlatformBean : PellSDKBaseBean {
    int32_t adPlatform = 0;
    engine::json::Text platformName;

    ENGINE_JSON_FIELDS_WITH_BASE(PellSDKAdPlatformBean, PellSDKBaseBean, adPlatform, platformName)
};

}  // namespace pellsdk
