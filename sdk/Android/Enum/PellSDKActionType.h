/*
 * Names the numbers that select an action, so that callers such as PellSDKHWExt can put a name
 * into PellSDKActionInfo::type. They are plain int32_t constants, not an enum, so they need no
 * cast but the compiler accepts any other integer in their place.
 */
#pragma once
#include <cstdint>

namespace pellsdk {

// Action codes of PellSDK::OpenActionExt and PellSDK::IsActionSupported. 101-114
// serve every build, 201-206 the overseas one.
class PellSDKActionType {
public:
    PellSDKActionType() = default;

    // PellSDKHWExt::OpenUrl sends this with a JSON object holding "url" and "openInBrowser".
    static constexpr int32_t TYPE_OPEN_URL = 101;
    static constexpr int32_t TYPE_OPEN_BBS = 102;
    static constexpr int32_t TYPE_OPEN_USER_CENTER = 103;
    static constexpr int32_t TYPE_OPEN_CUSTOMER_SERVICE = 104;
    static constexpr int32_t TYPE_OPEN_TAMBRE = 105;
    static constexpr int32_t TYPE_OPEN_USER_AGREEMENT = 106;
    static constexpr int32_t TYPE_OPEN_PHONE_BIND = 107;
    static constexpr int32_t TYPE_GET_AGE_APPROPRIATE_ICON = 108;
    static constexpr int32_t TYPE_OPEN_AGE_APPROPRIATE_TIPS = 109;
    static constexpr int32_t TYPE_SHOW_VM_PERSONAL_AUTH_DIALOG = 110;
    static constexpr int32_t TYPE_PERFORM_FEATURE = 111;
    static constexpr int32_t TYPE_OPEN_PRIVACY = 112;
    static constexpr int32_t TYPE_OPEN_COLLECTED_PERSONAL_INFO_LIST = 113;
    static constexpr int32_t TYPE_OPEN_THIRD_PARTY_INFO_SHARING_LIST = 114;
    static constexpr int32_t TYPE_OPEN_FAQ_VIEW = 201;
    static constexpr int32_t TYPE_OPEN_LOCAL_FAQ_VIEW = 202;
    static constexpr int32_t TYPE_OPEN_NAVER_SDK_MAIN_VIEW = 203;
    static constexpr int32_t TYPE_OPEN_GAME_HELPER = 204;
    // Also takes a payload: PellSDKHWExt::OpenFacebookPage sends "pageId" and "pageName" with it.
    static constexpr int32_t TYPE_OPEN_FACEBOOK_PAGE = 205;
    static constexpr int32_t TYPE_OPEN_LOGIN_VIEW = 206;
};

}  // namespace pellsdk
