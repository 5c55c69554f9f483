#pragma once
#include <cstdint>

#include "engine/json/Fields.h"
#include "engine/json/Text.h"
#include "sdk/Android/Bean/PellSDKBaseBean.h"

namespace pellsdk {

// The members of the publisher app configuration text (PellSDK::GetAppConfig).
struct PellSDKAppConfigBean : PellSDKBaseBean {
    engine::json::Text gameId = "";
    engine::json::Text partnerId = "";
    engine::json::Text cGameId = "";
    engine::json::Text refer = "";

    ENGINE_JSON_FIELDS_WITH_BASE(PellSDKAppConfigBean, PellSDKBaseBean, gameId, partnerId, cGameId, refer)
};

}  // namespace pellsdk
