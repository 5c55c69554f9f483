#pragma once
#include <cstdint>

#include "engine/json/Text.h"
#include "sdk/Android/Info/PellSDKBaseInfo.h"
#include "sdk/Android/Info/PellSDKInfoFields.h"

namespace pellsdk {

// The request of the extension dispatch: the native call's name; its payload travels
// in extData.
struct PellSDKDispatchInfo : PellSDKBaseInfo {
    engine::json::Text apiName;

    PELLSDK_INFO_FIELDS(PellSDKDispatchInfo, PellSDKBaseInfo, apiName)
};

}  // namespace pellsdk
