#pragma once
#include <cstdint>

namespace pellsdkHWExt {

// The native SDK's display language; payloads carry its number.
enum class HWSDKLanguageType : int32_t {
    Auto = 0,
    SimplifiedChinese = 1,
    English = 2,
    TraditionalChinese = 3,
    Vietnamese = 4,
    Thai = 5,
    Korean = 6,
    Turkish = 7,
    Japanese = 8,
    French = 9,
    German = 10,
    Portuguese = 11,
    Spanish = 12,
    Russian = 13,
    Italian = 14,
    Arabic = 15,
    Indonesian = 16,
    Malaysian = 17,
    Dutch = 18,
    Polish = 19,
};

}  // namespace pellsdkHWExt
