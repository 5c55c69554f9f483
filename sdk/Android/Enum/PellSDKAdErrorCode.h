#pragma once
#include <cstdint>

namespace pellsdk {

// Failure codes of the advert callbacks; the native SDK sends them as the text of
// PellSDKFailBean::code ("-303" is a closed advert).
class PellSDKAdErrorCode {
public:
    PellSDKAdErrorCode() = delete;

    static constexpr int32_t CODE_AD_ERROR_NO_INIT = -300;
    static constexpr int32_t CODE_AD_ERROR_NO_CONFIG = -301;
    static constexpr int32_t CODE_AD_ERROR_VIDEO_ERROR = -302;
    static constexpr int32_t CODE_AD_ERROR_CLOSE = -303;
    static constexpr int32_t CODE_AD_ERROR_VERIFY_ERROR = -304;
    static constexpr int32_t CODE_AD_ERROR_SKIP = -305;
    static constexpr int32_t CODE_AD_ERROR_NOT_SUPPORT = -306;
    static constexpr int32_t CODE_AD_ERROR_NO_AD_PLUGIN = -307;
};

}  // namespace pellsdk
