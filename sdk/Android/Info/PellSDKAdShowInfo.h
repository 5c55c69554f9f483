#pragma once
#include <cstdint>

#include "engine/json/Text.h"
#include "sdk/Android/Info/PellSDKBaseInfo.h"
#include "sdk/Android/Info/PellSDKInfoFields.h"

namespace pellsdk {

// The request of PellSDK::ShowAd: placement, the caller's text for the advert, the
// game's zone and scene.
struct PellSDKAdShowInfo : PellSDKBaseInfo {
    engine::json::Text adCodeId;
    engine::json::Text mediaExtra;
    int32_t zoneId = 0;
    engine::json::Text sceneId;

    PELLSDK_INFO_FIELDS(PellSDKAdShowInfo, PellSDKBaseInfo, adCodeId, mediaExtra, zoneId, sceneId)
};

}  // namespace pellsdk
