#pragma once
#include "sdk/Android/Info/PellSDKBaseInfo.h"
#include "sdk/Android/Info/PellSDKInfoFields.h"

namespace pellsdk {

// The request of PellSDK::ExitGame.
struct PellSDKExitInfo : PellSDKBaseInfo {
    PELLSDK_INFO_FIELDS(PellSDKExitInfo, PellSDKBaseInfo)
};

}  // namespace pellsdk
