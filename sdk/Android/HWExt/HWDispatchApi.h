#pragma once
#include <string>

namespace pellsdkHWExt {

// The api names of the overseas extension calls that the native SDK has no method
// of its own for. SDK_HAS_LOGIN and GET_AD_CHANNEL_DATA are synchronous and answer
// at once; the others are answered later through the listener's dispatch result.
class HWDispatchApi {
public:
    HWDispatchApi() = delete;

    static inline const std::string SDK_HAS_LOGIN = "sdkHasLogin";
    static inline const std::string GET_IN_APP_SKU_DETAIL = "getInAppSkuDetail";
    static inline const std::string SET_ACCOUNT_BIND_CALLBACK = "setAccountBindCallback";
    static inline const std::string GET_FB_IN_GAME_FRIEND_INFO = "getFBInGameFriendInfo";
    static inline const std::string INVITE_FB_FRIEND = "inviteFBFriend";
    static inline const std::string SET_AD_CHANNEL_DATA_CALLBACK = "setAdChannelDataCallback";
    static inline const std::string SET_LOCAL_LANGUAGE = "setLocalLanguage";
    static inline const std::string SET_GET_BUTTON_LIST_CALLBACK = "setGetButtonListCallback";
    static inline const std::string GET_FIREBASE_TOKEN = "getFirebaseToken";
    static inline const std::string BIND_PLATFORM = "bindPlatform";
    static inline const std::string LOGIN_PLATFORM = "loginPlatform";
    static inline const std::string SET_ALTERNATE_ICON = "setAlternateIcon";
    static inline const std::string LOGOUT_WITH_TYPE = "logoutWithType";
    static inline const std::string GET_AD_CHANNEL_DATA = "getAdChannelData";
};

}  // namespace pellsdkHWExt
