#pragma once
#include <cstdint>

namespace pellsdk {

// The kinds of native SDK build that PellSDK::GetSDKType reports.
class PellSDKType {
public:
    PellSDKType() = delete;

    static constexpr int32_t PELL_SDK_UNKNOWN = 0;
    static constexpr int32_t PELL_SDK_NX = 1;
    static constexpr int32_t PELL_SDK_HW = 2;
    static constexpr int32_t PELL_SDK_QZ_GN = 3;
    static constexpr int32_t PELL_SDK_QZ_HW = 4;
};

}  // namespace pellsdk
