#pragma once
#include <cstdint>

#include "engine/json/Text.h"
#include "sdk/Android/Info/PellSDKBaseInfo.h"
#include "sdk/Android/Info/PellSDKInfoFields.h"

namespace pellsdk {

// The request of PellSDK::OpenActionExt: an action code (PellSDKActionType) and its
// free-form argument text. The bridge refuses a type of 0 or below.
struct PellSDKActionInfo : PellSDKBaseInfo {
    int32_t type = 0;
    engine::json::Text data;

    PELLSDK_INFO_FIELDS(PellSDKActionInfo, PellSDKBaseInfo, type, data)
};

}  // namespace pellsdk
