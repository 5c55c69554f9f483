#pragma once
#include <cstdint>

#include "engine/json/Text.h"
#include "sdk/Android/Info/PellSDKBaseInfo.h"
#include "sdk/Android/Info/PellSDKInfoFields.h"

namespace pellsdk {

// The request of PellSDK::InitAd: the advert application id.
struct PellSDKAdInitInfo : PellSDKBaseInfo {
    engine::json::Text adAppId;

    PELLSDK_INFO_FIELDS(PellSDKAdInitInfo, PellSDKBaseInfo, adAppId)
};

}  // namespace pellsdk
