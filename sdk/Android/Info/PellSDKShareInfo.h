#pragma once
#include "engine/json/Text.h"
#include "sdk/Android/Enum/PellSDKSharePlatform.h"
#include "sdk/Android/Enum/PellSDKShareType.h"
#include "sdk/Android/Info/PellSDKBaseInfo.h"
#include "sdk/Android/Info/PellSDKInfoFields.h"

namespace pellsdk {

// The request of PellSDK::Share. Kind and platform stay 0, which neither
// enumeration names, until the caller sets them.
struct PellSDKShareInfo : PellSDKBaseInfo {
    PellSDKShareType shareType{};
    PellSDKSharePlatform sharePlatform{};
    engine::json::Text title;
    engine::json::Text describe;
    engine::json::Text url;
    engine::json::Text thumbLocalPath;
    engine::json::Text imageLocalPath;

    PELLSDK_INFO_FIELDS(PellSDKShareInfo, PellSDKBaseInfo, shareType, sharePlatform, title, describe, url,
                        thumbLocalPath, imageLocalPath)
};

}  // namespace pellsdk
