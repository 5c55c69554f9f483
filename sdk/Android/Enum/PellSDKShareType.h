#pragma once
#include <cstdint>

namespace pellsdk {

// The kind of a share; written to the request JSON as its number. There is no
// member 0, which a new share record holds until it is set.
enum class PellSDKShareType : int32_t {
    SHARE_TYPE_IMAGE = 1,
    SHARE_TYPE_LINK = 2,
};

}  // namespace pellsdk
