#pragma once
#include <cstdint>

namespace pellsdk {

// The platform to share to; written to the request JSON as its number.
enum class PellSDKSharePlatform : int32_t {
    SHARE_PLATFORM_WECHAT = 100,
    SHARE_PLATFORM_WECHAT_CIRCLE = 101,
    SHARE_PLATFORM_QQ = 102,
    SHARE_PLATFORM_FACEBOOK = 200,
    SHARE_PLATFORM_INSTAGRAM = 201,
    SHARE_PLATFORM_LINE = 202,
    SHARE_PLATFORM_TWITTER = 203,
    SHARE_PLATFORM_MESSENGER = 204,
    SHARE_PLATFORM_KAKAO = 205,
};

}  // namespace pellsdk
