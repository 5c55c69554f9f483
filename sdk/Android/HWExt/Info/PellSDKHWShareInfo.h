#pragma once
#include "engine/json/Text.h"
#include "sdk/Android/Info/PellSDKInfoFields.h"
#include "sdk/Android/Info/PellSDKShareInfo.h"

namespace pellsdkHWExt {

// A share with the overseas details: a plain share, or one about an achievement of
// a role on a server.
struct PellSDKHWShareInfo : pellsdk::PellSDKShareInfo {
    bool isSimplyShare = false;
    engine::json::Text achievementId;
    engine::json::Text serverId;
    engine::json::Text roleId;
    engine::json::Text roleName;

    PELLSDK_INFO_FIELDS(PellSDKHWShareInfo, pellsdk::PellSDKShareInfo, isSimplyShare, achievementId, serverId,
                        roleId, roleName)
};

}  // namespace pellsdkHWExt
