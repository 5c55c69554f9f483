#pragma once
#include "sdk/Android/Info/PellSDKBaseInfo.h"
#include "sdk/Android/Info/PellSDKInfoFields.h"

namespace pellsdk {

// The request of PellSDK::Login.
struct PellSDKLoginInfo : PellSDKBaseInfo {
    PELLSDK_INFO_FIELDS(PellSDKLoginInfo, PellSDKBaseInfo)
};

}  // namespace pellsdk
