#pragma once
#include "sdk/Android/Info/PellSDKBaseInfo.h"
#include "sdk/Android/Info/PellSDKInfoFields.h"

namespace pellsdk {

// The request of PellSDK::SwitchAccount.
struct PellSDKSwitchAccountInfo : PellSDKBaseInfo {
    PELLSDK_INFO_FIELDS(PellSDKSwitchAccountInfo, PellSDKBaseInfo)
};

}  // namespace pellsdk
