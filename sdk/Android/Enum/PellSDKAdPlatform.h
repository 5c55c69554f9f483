#pragma once
#include <cstdint>

namespace pellsdk {

// The advert platform in the "adPlatform" member of the advert platform text.
// An undetermined platform is -1; 0 means there is none.
class PellSDKAdPlatform {
public:
    PellSDKAdPlatform() = delete;

    static constexpr int32_t AD_PLATFORM_UNKNOWN = -1;
    static constexpr int32_t AD_PLATFORM_NONE = 0;
    static constexpr int32_t AD_PLATFORM_TT = 1;
    static constexpr int32_t AD_PLATFORM_TOBID = 2;
    static constexpr int32_t AD_PLATFORM_FAXING = 3;
};

}  // namespace pellsdk
