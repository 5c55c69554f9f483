#pragma once
#include <memory>
#include <vector>

#include "engine/json/Text.h"
#include "sdk/Android/HWExt/Enum/HWIAPType.h"
#include "sdk/Android/HWExt/Enum/HWSDKLanguageType.h"
#include "sdk/Android/HWExt/Enum/HWUserType.h"
#include "sdk/Android/HWExt/Info/PellSDKHWPayInfo.h"
#include "sdk/Android/HWExt/Info/PellSDKHWReportEventInfo.h"
#include "sdk/Android/HWExt/Info/PellSDKHWRoleInfo.h"
#include "sdk/Android/HWExt/Info/PellSDKHWShareInfo.h"
#include "sdk/Android/PellSDK.h"

namespace pellsdkHWExt {

// The operations of the overseas native SDK beyond the common ones, for the game's
// code. Each builds a request record, often with a small JSON payload, and hands it
// to one operation of the facade it is given; calls without a native method of their
// own go through the facade's dispatch under an HWDispatchApi name. Asynchronous
// dispatches are answered through PellSDKHWListener. Without a bridge the facade
// sends nothing. A null caller's record is handed on as it is, so the facade refuses
// it with its own log line.
class PellSDKHWExt {
public:
    PellSDKHWExt() = delete;

    // Common operations, each with an empty record.
    static void GetInitResult(pellsdk::PellSDK& obj);
    static void AutoLogin(pellsdk::PellSDK& obj);
    static void Logout(pellsdk::PellSDK& obj);
    static void SetChangeAccountCallback(pellsdk::PellSDK& obj);
    static void ExitGame(pellsdk::PellSDK& obj);

    // Sends a fresh common order: the ids, names and level of payInfo, and its store
    // details as the payload in extData. Nothing else of payInfo is sent.
    static void HWPay(pellsdk::PellSDK& obj, const std::shared_ptr<PellSDKHWPayInfo>& payInfo);
    // These three change the caller's record and send it whole.
    static void ReportCreateRole(pellsdk::PellSDK& obj, const std::shared_ptr<PellSDKHWRoleInfo>& roleInfo);
    static void ReportEnterServer(pellsdk::PellSDK& obj, const std::shared_ptr<PellSDKHWRoleInfo>& roleInfo);
    static void HWShare(pellsdk::PellSDK& obj, const std::shared_ptr<PellSDKHWShareInfo>& shareInfo);
    // Sends a fresh common event whose eventData holds the overseas event.
    static void HWReportEvent(pellsdk::PellSDK& obj, const std::shared_ptr<PellSDKHWReportEventInfo>& eventInfo);

    // Action extensions; whether the native SDK supports them is not asked first.
    static void OpenUrl(pellsdk::PellSDK& obj, const engine::json::Text& url, bool openInBrowser);
    static void OpenUserCenter(pellsdk::PellSDK& obj);
    static void OpenFAQ(pellsdk::PellSDK& obj);
    static void OpenOfflineFAQ(pellsdk::PellSDK& obj);
    static void OpenNaverLounge(pellsdk::PellSDK& obj);
    static void OpenGameHelper(pellsdk::PellSDK& obj);
    static void OpenFacebookPage(pellsdk::PellSDK& obj, const engine::json::Text& pageId,
                                 const engine::json::Text& pageName);
    static void OpenLoginView(pellsdk::PellSDK& obj);

    // Synchronous dispatches. SdkHasLogin is true only for the answer "1" exactly;
    // GetAdChannelData returns the answer unchanged (none without a bridge).
    static bool SdkHasLogin(pellsdk::PellSDK& obj);
    static engine::json::Text GetAdChannelData(pellsdk::PellSDK& obj);

    // Asynchronous dispatches.
    static void GetInAppSkuDetail(pellsdk::PellSDK& obj, HWIAPType purchaseType,
                                  const std::vector<engine::json::Text>& productIDs);
    static void SetBindAccountCallback(pellsdk::PellSDK& obj);
    static void GetFacebookInGameFriendInfo(pellsdk::PellSDK& obj);
    static void InviteFacebookFriends(pellsdk::PellSDK& obj, const engine::json::Text& title,
                                      const engine::json::Text& message);
    static void SetGetAdChannelDataCallback(pellsdk::PellSDK& obj);
    static void SetSDKLanguage(pellsdk::PellSDK& obj, HWSDKLanguageType languageType);
    static void SetInGameButtonInfoUpdateCallback(pellsdk::PellSDK& obj);
    static void GetFirebaseToken(pellsdk::PellSDK& obj);
    static void BindThirdPlatform(pellsdk::PellSDK& obj, HWUserType userType);
    static void LoginViaThirdPlatform(pellsdk::PellSDK& obj, HWUserType userType);
    static void LoginViaFacebook(pellsdk::PellSDK& obj);
    static void LoginViaApple(pellsdk::PellSDK& obj);
    static void LoginViaGoogle(pellsdk::PellSDK& obj);
    static void ChangeAppIcon(pellsdk::PellSDK& obj, const engine::json::Text& iconName);
    static void LogoutWithUserType(pellsdk::PellSDK& obj, HWUserType userType);
};

}  // namespace pellsdkHWExt
