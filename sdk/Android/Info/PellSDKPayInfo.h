/*
 * Holds one order as plain fields and writes them as request JSON, with the base's extData ahead
 * of the listed members.
 */
#pragma once
#include <cstdint>

#include "engine/json/Text.h"
#include "sdk/Android/Info/PellSDKBaseInfo.h"
#include "sdk/Android/Info/PellSDKInfoFields.h"

namespace pellsdk {

// The request of PellSDK::Pay: one order.
struct PellSDKPayInfo : PellSDKBaseInfo {
    engine::json::Text productId;
    engine::json::Text productName;
    engine::json::Text serverId;
    engine::json::Text serverName;
    engine::json::Text roleId;
    engine::json::Text roleName;
    // Begins as a present but empty text, while the texts without an initialiser begin with no
    // value at all.
    engine::json::Text roleType = "";
    int32_t roleLevel = 0;
    engine::json::Text roleBronLevel = "";
    engine::json::Text roleLevelMTime;
    engine::json::Text partyName;
    engine::json::Text cpOrderId;
    engine::json::Text orderTime;
    engine::json::Text sign;
    int32_t radio = 10;
    float money = 0;
    int32_t gameCoin = -1;
    bool subscription = false;

    // Only members named here reach the JSON, so a new field must also be added to this list.
    PELLSDK_INFO_FIELDS(PellSDKPayInfo, PellSDKBaseInfo, productId, productName, serverId, serverName, roleId,
                        roleName, roleType, roleLevel, roleBronLevel, roleLevelMTime, partyName, cpOrderId,
                        orderTime, sign, radio, money, gameCoin, subscription)
};

}  // namespace pellsdk
