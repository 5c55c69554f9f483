#pragma once
#include <cstdint>

#include "engine/json/Text.h"
#include "sdk/Android/Info/PellSDKBaseInfo.h"
#include "sdk/Android/Info/PellSDKInfoFields.h"

namespace pellsdk {

// The request of PellSDK::SetPersonalizedAd: whether personalised adverts are allowed.
struct PellSDKAdSetPersonalizedInfo : PellSDKBaseInfo {
    bool personalizedEnabled = true;

    PELLSDK_INFO_FIELDS(PellSDKAdSetPersonalizedInfo, PellSDKBaseInfo, personalizedEnabled)
};

}  // namespace pellsdk
