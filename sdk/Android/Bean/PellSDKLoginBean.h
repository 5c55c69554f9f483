#pragma once
#include <cstdint>

#include "engine/json/Fields.h"
#include "engine/json/Text.h"
#include "sdk/Android/Bean/PellSDKBaseBean.h"

namespace pellsdk {

// The account after a login, an account change or a logout.
struct PellSDKLoginBean : PellSDKBaseBean {
    engine::json::Text token;
    engine::json::Text puid;
    engine::json::Text uid;
    engine::json::Text uname;

    ENGINE_JSON_FIELDS_WITH_BASE(PellSDKLoginBean, PellSDKBaseBean, token, puid, uid, uname)
};

}  // namespace pellsdk
