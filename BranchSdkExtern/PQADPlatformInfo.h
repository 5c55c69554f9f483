#pragma once
#include <cstdint>

#include "engine/json/Fields.h"
#include "engine/json/Text.h"

namespace BranchSdkExtern {

// The advert platform text of the publisher SDK, as the channel reads it.
struct PQADPlatformInfo {
    std::int32_t adPlatform = 0;  // a PellSDKAdPlatform code
    engine::json::Text platformName;

    ENGINE_JSON_FIELDS(PQADPlatformInfo, adPlatform, platformName)
};

}  // namespace BranchSdkExtern
