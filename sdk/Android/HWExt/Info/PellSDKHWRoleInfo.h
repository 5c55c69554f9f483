#pragma once
#include <cstdint>

#include "sdk/Android/Info/PellSDKInfoFields.h"
#include "sdk/Android/Info/PellSDKRoleInfo.h"

namespace pellsdkHWExt {

// A role report with the overseas game's extra role values.
struct PellSDKHWRoleInfo : pellsdk::PellSDKRoleInfo {
    int32_t roleDiamonds = 0;
    int32_t castleLevel = 0;

    PELLSDK_INFO_FIELDS(PellSDKHWRoleInfo, pellsdk::PellSDKRoleInfo, roleDiamonds, castleLevel)
};

}  // namespace pellsdkHWExt
