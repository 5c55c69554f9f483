#pragma once
#include <cstdint>

#include "engine/json/Fields.h"
#include "engine/json/Text.h"
#include "sdk/Android/Bean/PellSDKBaseBean.h"

namespace pellsdk {

// An advert watched to its end, with the extra text of its request.
struct PellSDKAdCompleteBean : PellSDKBaseBean {
    engine::json::Text mediaExtra;

    ENGINE_JSON_FIELDS_WITH_BASE(PellSDKAdCompleteBean, PellSDKBaseBean, mediaExtra)
};

}  // namespace pellsdk
