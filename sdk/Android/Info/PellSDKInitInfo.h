#pragma once
#include <cstdint>

#include "engine/json/Text.h"
#include "sdk/Android/Info/PellSDKBaseInfo.h"
#include "sdk/Android/Info/PellSDKInfoFields.h"

namespace pellsdk {

// The request of PellSDK::Init: the publisher's app id of the game.
struct PellSDKInitInfo : PellSDKBaseInfo {
    engine::json::Text appId;

    PELLSDK_INFO_FIELDS(PellSDKInitInfo, PellSDKBaseInfo, appId)
};

}  // namespace pellsdk
