#pragma once
#include <cstdint>

namespace pellsdkHWExt {

// The kind of a store purchase; payloads carry its number. A new overseas pay
// record holds 0, which names no member, until it is set.
enum class HWIAPType : int32_t {
    InAppPurchase = 1,
    InAppSubscription = 2,
};

}  // namespace pellsdkHWExt
