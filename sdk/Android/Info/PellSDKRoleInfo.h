/*
 * Holds one role report, whose dataType picks the kind of report from the constants, and writes it
 * as request JSON after the base's extData.
 */
#pragma once
#include <cstdint>

#include "engine/json/Text.h"
#include "sdk/Android/Info/PellSDKBaseInfo.h"
#include "sdk/Android/Info/PellSDKInfoFields.h"

namespace pellsdk {

// The request of PellSDK::ReportRoleInfo: one report about the player's role.
struct PellSDKRoleInfo : PellSDKBaseInfo {
    // Report kinds for dataType (not part of the JSON).
    static constexpr int32_t TYPE_ROLE_INFO_CREATE_ROLE = 1000;
    static constexpr int32_t TYPE_ROLE_INFO_SELECT_SERVICE = 1001;
    static constexpr int32_t TYPE_ROLE_INFO_ENTER_GAME = 1002;
    static constexpr int32_t TYPE_ROLE_INFO_ROLE_UPGRADE = 1003;
    static constexpr int32_t TYPE_ROLE_INFO_SELECT_ROLE = 1004;
    static constexpr int32_t TYPE_ROLE_INFO_COMPLETE_TUTORIAL = 1005;
    static constexpr int32_t TYPE_ROLE_INFO_ROLE_LOGOUT = 1006;

    // Matches none of the kinds above until the caller sets it; entering the game, for instance,
    // is 1002.
    int32_t dataType = 0;
    engine::json::Text roleId;
    engine::json::Text roleName;
    int32_t roleLevel = 0;
    engine::json::Text serverId;
    engine::json::Text serverName;
    float balance = 0;
    engine::json::Text partyName;
    int32_t vipLevel = 0;
    engine::json::Text roleCreateTime;
    engine::json::Text roleUpgradeTime;
    // Takes values above 2147483647, where the int32_t of roleLevel and vipLevel ends.
    int64_t power = 0;
    // This and roleBronLevel begin as empty texts; the other texts begin with no value.
    engine::json::Text roleType = "";
    engine::json::Text roleBronLevel = "";

    PELLSDK_INFO_FIELDS(PellSDKRoleInfo, PellSDKBaseInfo, dataType, roleId, roleName, roleLevel, serverId,
                        serverName, balance, partyName, vipLevel, roleCreateTime, roleUpgradeTime, power, roleType,
                        roleBronLevel)
};

}  // namespace pellsdk
