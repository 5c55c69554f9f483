/*
 * Holds one preload request; the macro writes extData from the base first, then adCodeId and
 * mediaExtra, as the request's JSON.
 */
#pragma once
#include <cstdint>

#include "engine/json/Text.h"
#include "sdk/Android/Info/PellSDKBaseInfo.h"
#include "sdk/Android/Info/PellSDKInfoFields.h"

namespace pellsdk {

// The request of PellSDK::PreloadAd.
struct PellSDKAdPreloadInfo : PellSDKBaseInfo {
    engine::json::Text adCodeId;
    engine::json::Text mediaExtra;

    PELLSDK_INFO_FIELDS(PellSDKAdPreloadInfo, PellSDKBaseInfo, adCodeId, mediaExtra)
};

}  // namespace pellsdk
