#pragma once
#include "sdk/Android/Info/PellSDKBaseInfo.h"
#include "sdk/Android/Info/PellSDKInfoFields.h"

namespace pellsdk {

// The request of PellSDK::Logout.
struct PellSDKLogoutInfo : PellSDKBaseInfo {
    PELLSDK_INFO_FIELDS(PellSDKLogoutInfo, PellSDKBaseInfo)
};

}  // namespace pellsdk
