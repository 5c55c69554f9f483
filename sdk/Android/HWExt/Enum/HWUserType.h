#pragma once
#include <cstdint>

namespace pellsdkHWExt {

// An account kind of the overseas SDK; payloads carry its number. The native side
// has no kinds 0, 1, 7 and 10.
enum class HWUserType : int32_t {
    Guest = 2,
    Facebook = 3,
    Google = 4,
    Twitter = 5,
    Huawei = 6,
    Line = 8,
    Naver = 9,
    VK = 11,
    Apple = 12,
    GameCenter = 13,
};

}  // namespace pellsdkHWExt
