/*
 * Turns each overseas operation into a call on the PellSDK facade it is given. A request takes one
 * of three routes: a common record passed straight to its own facade method, an action code sent
 * through OpenAction, or an api name sent through DispatchInfo, synchronously or not. Parameters
 * without a field of their own travel as HWPayload JSON text. Nothing is remembered between calls;
 * the answers to asynchronous dispatches are matched in PellSDKHWListener by the same
 * HWDispatchApi names.
 */
#include "sdk/Android/HWExt/PellSDKHWExt.h"

#include <string>
#include <utility>

#include "sdk/Android/Enum/PellSDKActionType.h"
#include "sdk/Android/HWExt/HWDispatchApi.h"
#include "sdk/Android/HWExt/HWPayload.h"

namespace pellsdkHWExt {

using engine::json::Text;
using pellsdk::PellSDK;
using pellsdk::PellSDKActionInfo;
using pellsdk::PellSDKActionType;
using pellsdk::PellSDKDispatchInfo;

namespace {

// A scoped enum does not convert to an integer by itself, and AddNumber takes an int64_t.
// HWUserType::Google becomes 4.
int64_t Number(auto enumValue) { return static_cast<int64_t>(enumValue); }

// Without parameters the data stays absent, which is not the same as an empty text or an empty
// JSON object.
void OpenAction(PellSDK& obj, int32_t type, Text data = std::nullopt) {
    auto info = std::make_shared<PellSDKActionInfo>();
    info->type = type;
    info->data = std::move(data);
    obj.OpenActionExt(info);
}

// Shared by the synchronous and asynchronous dispatches, so both name the call in apiName and
// carry its parameters in extData.
std::shared_ptr<PellSDKDispatchInfo> DispatchInfo(const std::string& apiName, Text payload) {
    auto info = std::make_shared<PellSDKDispatchInfo>();
    info->apiName = apiName;
    info->extData = std::move(payload);
    return info;
}

void DispatchASync(PellSDK& obj, const std::string& apiName, Text payload = std::nullopt) {
    obj.DispatchASync(DispatchInfo(apiName, std::move(payload)));
}

// The payload shared by bind, login and logout by kind. HWUserType::Facebook gives
// {"userType":"3"}, with the number written as a JSON string.
std::string UserTypePayload(HWUserType userType) {
    return HWPayload().AddNumber("userType", Number(userType)).ToJson();
}

}  // namespace

// Calls the facade's Init with a default record; it does not look up the result of an earlier one.
void PellSDKHWExt::GetInitResult(PellSDK& obj) { obj.Init(std::make_shared<pellsdk::PellSDKInitInfo>()); }

void PellSDKHWExt::AutoLogin(PellSDK& obj) { obj.Login(std::make_shared<pellsdk::PellSDKLoginInfo>()); }

void PellSDKHWExt::Logout(PellSDK& obj) { obj.Logout(std::make_shared<pellsdk::PellSDKLogoutInfo>()); }

// Calls SwitchAccount at once with a default record; no callback is passed or stored here.
void PellSDKHWExt::SetChangeAccountCallback(PellSDK& obj) {
    obj.SwitchAccount(std::make_shared<pellsdk::PellSDKSwitchAccountInfo>());
}

void PellSDKHWExt::ExitGame(PellSDK& obj) { obj.ExitGame(std::make_shared<pellsdk::PellSDKExitInfo>()); }

void PellSDKHWExt::HWPay(PellSDK& obj, const std::shared_ptr<PellSDKHWPayInfo>& payInfo) {
    if (!payInfo) {
        obj.Pay(nullptr);
        return;
    }
    // Only these fields reach the native SDK; the store details ride in the payload.
    auto order = std::make_shared<pellsdk::PellSDKPayInfo>();
    // An absent text becomes a present but empty one, so these five fields of the order are set
    // whatever the caller left out.
    order->productId = payInfo->productId.value_or("");
    order->serverId = payInfo->serverId.value_or("");
    order->roleId = payInfo->roleId.value_or("");
    order->roleName = payInfo->roleName.value_or("");
    order->cpOrderId = payInfo->cpOrderId.value_or("");
    // A negative level is sent as 0: -3 becomes 0, while 12 stays 12.
    order->roleLevel = payInfo->roleLevel < 0 ? 0 : payInfo->roleLevel;
    // Anything but a subscription counts as a plain purchase, including the 0 of a record whose
    // purchaseType was never set; that one is sent as "1".
    const bool subscription = payInfo->purchaseType == HWIAPType::InAppSubscription;
    // A subscription that is not local starts {"localPurchase":"0","purchaseType":"2", and the
    // other details follow in this order. An extData that the caller put into payInfo is not
    // carried over.
    order->extData = HWPayload()
                         .AddFlag("localPurchase", payInfo->localPurchase)
                         .AddText("purchaseType", subscription ? "2" : "1")
                         .AddText("productDesc", payInfo->productDesc)
                         .AddText("cpProductId", payInfo->cpProductId)
                         .AddText("tagCurrency", payInfo->tagCurrency)
                         .AddText("tagMoney", payInfo->tagMoney)
                         .AddText("remark", payInfo->remark)
                         .ToJson();
    obj.Pay(order);
}

// Sets only the data type. extData goes out as the caller left it, so a record used earlier for
// ReportEnterServer still carries the payload written there.
void PellSDKHWExt::ReportCreateRole(PellSDK& obj, const std::shared_ptr<PellSDKHWRoleInfo>& roleInfo) {
    if (roleInfo) roleInfo->dataType = pellsdk::PellSDKRoleInfo::TYPE_ROLE_INFO_CREATE_ROLE;
    obj.ReportRoleInfo(roleInfo);
}

void PellSDKHWExt::ReportEnterServer(PellSDK& obj, const std::shared_ptr<PellSDKHWRoleInfo>& roleInfo) {
    if (roleInfo) {
        roleInfo->dataType = pellsdk::PellSDKRoleInfo::TYPE_ROLE_INFO_ENTER_GAME;
        // Replaces any extData of the caller. With 50 diamonds and castle level 3 it becomes
        // {"roleDiamonds":"50","castleLevel":"3"}.
        roleInfo->extData = HWPayload()
                                .AddNumber("roleDiamonds", roleInfo->roleDiamonds)
                                .AddNumber("castleLevel", roleInfo->castleLevel)
                                .ToJson();
    }
    obj.ReportRoleInfo(roleInfo);
}

void PellSDKHWExt::HWShare(PellSDK& obj, const std::shared_ptr<PellSDKHWShareInfo>& shareInfo) {
    if (shareInfo) {
        HWPayload payload;
        payload.AddFlag("isSimplyShare", shareInfo->isSimplyShare);
        // A plain share carries {"isSimplyShare":"1"} alone, even when the achievement and role
        // fields are filled in. Otherwise the flag is "0" and the four texts follow, absent ones
        // as "".
        if (!shareInfo->isSimplyShare) {
            payload.AddText("achievementId", shareInfo->achievementId)
                .AddText("serverId", shareInfo->serverId)
                .AddText("roleId", shareInfo->roleId)
                .AddText("roleName", shareInfo->roleName);
        }
        // Overwrites the caller's extData, so a record that is shared again gets a payload built
        // anew from its current fields.
        shareInfo->extData = payload.ToJson();
    }
    obj.Share(shareInfo);
}

void PellSDKHWExt::HWReportEvent(PellSDK& obj, const std::shared_ptr<PellSDKHWReportEventInfo>& eventInfo) {
    if (!eventInfo) {
        obj.ReportEvent(nullptr);
        return;
    }
    // The common event's own eventName is left unset; the name travels only inside eventData,
    // together with the type and value.
    auto event = std::make_shared<pellsdk::PellSDKReportEventInfo>();
    event->eventData = HWPayload()
                           .AddText("eventType", eventInfo->eventType)
                           .AddText("eventName", eventInfo->eventName)
                           .AddText("eventValue", eventInfo->eventValue)
                           .ToJson();
    obj.ReportEvent(event);
}

void PellSDKHWExt::OpenUrl(PellSDK& obj, const Text& url, bool openInBrowser) {
    OpenAction(obj, PellSDKActionType::TYPE_OPEN_URL,
               HWPayload().AddText("url", url).AddFlag("openInBrowser", openInBrowser).ToJson());
}

void PellSDKHWExt::OpenUserCenter(PellSDK& obj) { OpenAction(obj, PellSDKActionType::TYPE_OPEN_USER_CENTER); }

void PellSDKHWExt::OpenFAQ(PellSDK& obj) { OpenAction(obj, PellSDKActionType::TYPE_OPEN_FAQ_VIEW); }

void PellSDKHWExt::OpenOfflineFAQ(PellSDK& obj) { OpenAction(obj, PellSDKActionType::TYPE_OPEN_LOCAL_FAQ_VIEW); }

void PellSDKHWExt::OpenNaverLounge(PellSDK& obj) {
    OpenAction(obj, PellSDKActionType::TYPE_OPEN_NAVER_SDK_MAIN_VIEW);
}

void PellSDKHWExt::OpenGameHelper(PellSDK& obj) { OpenAction(obj, PellSDKActionType::TYPE_OPEN_GAME_HELPER); }

void PellSDKHWExt::OpenFacebookPage(PellSDK& obj, const Text& pageId, const Text& pageName) {
    OpenAction(obj, PellSDKActionType::TYPE_OPEN_FACEBOOK_PAGE,
               HWPayload().AddText("pageId", pageId).AddText("pageName", pageName).ToJson());
}

void PellSDKHWExt::OpenLoginView(PellSDK& obj) { OpenAction(obj, PellSDKActionType::TYPE_OPEN_LOGIN_VIEW); }

// An absent answer does not equal "1", so a facade without a bridge reads as not logged in.
bool PellSDKHWExt::SdkHasLogin(PellSDK& obj) {
    return obj.DispatchSync(DispatchInfo(HWDispatchApi::SDK_HAS_LOGIN, std::nullopt)) == Text("1");
}

Text PellSDKHWExt::GetAdChannelData(PellSDK& obj) {
    return obj.DispatchSync(DispatchInfo(HWDispatchApi::GET_AD_CHANNEL_DATA, std::nullopt));
}

// The ids are joined with commas in the caller's order: "a" and "b" give "a,b". An absent id keeps
// its place as an empty entry, so "a", none, "b" give "a,,b", and an empty list gives an empty
// text.
void PellSDKHWExt::GetInAppSkuDetail(PellSDK& obj, HWIAPType purchaseType, const std::vector<Text>& productIDs) {
    std::string joined;
    for (std::size_t i = 0; i < productIDs.size(); ++i) {
        if (i > 0) joined += ',';
        joined += productIDs[i].value_or("");
    }
    // The kind is sent by its number as it is, without the fallback to "1" that HWPay has: an
    // unset kind goes out as "0".
    DispatchASync(obj, HWDispatchApi::GET_IN_APP_SKU_DETAIL,
                  HWPayload().AddNumber("purchaseType", Number(purchaseType)).AddText("productIDs", joined).ToJson());
}

void PellSDKHWExt::SetBindAccountCallback(PellSDK& obj) { DispatchASync(obj, HWDispatchApi::SET_ACCOUNT_BIND_CALLBACK); }

void PellSDKHWExt::GetFacebookInGameFriendInfo(PellSDK& obj) {
    DispatchASync(obj, HWDispatchApi::GET_FB_IN_GAME_FRIEND_INFO);
}

void PellSDKHWExt::InviteFacebookFriends(PellSDK& obj, const Text& title, const Text& message) {
    DispatchASync(obj, HWDispatchApi::INVITE_FB_FRIEND,
                  HWPayload().AddText("title", title).AddText("message", message).ToJson());
}

void PellSDKHWExt::SetGetAdChannelDataCallback(PellSDK& obj) {
    DispatchASync(obj, HWDispatchApi::SET_AD_CHANNEL_DATA_CALLBACK);
}

// Auto is sent as an explicit "0" rather than left out. The listener reports the outcome through
// one completion callback, whether it succeeded or not.
void PellSDKHWExt::SetSDKLanguage(PellSDK& obj, HWSDKLanguageType languageType) {
    DispatchASync(obj, HWDispatchApi::SET_LOCAL_LANGUAGE,
                  HWPayload().AddNumber("languageType", Number(languageType)).ToJson());
}

// In the listener only successful answers to this name lead to a callback; failed ones are just
// shown.
void PellSDKHWExt::SetInGameButtonInfoUpdateCallback(PellSDK& obj) {
    DispatchASync(obj, HWDispatchApi::SET_GET_BUTTON_LIST_CALLBACK);
}

void PellSDKHWExt::GetFirebaseToken(PellSDK& obj) { DispatchASync(obj, HWDispatchApi::GET_FIREBASE_TOKEN); }

void PellSDKHWExt::BindThirdPlatform(PellSDK& obj, HWUserType userType) {
    DispatchASync(obj, HWDispatchApi::BIND_PLATFORM, UserTypePayload(userType));
}

void PellSDKHWExt::LoginViaThirdPlatform(PellSDK& obj, HWUserType userType) {
    DispatchASync(obj, HWDispatchApi::LOGIN_PLATFORM, UserTypePayload(userType));
}

// The three shortcuts below share the loginPlatform name, so their answers reach the same pair of
// listener callbacks and differ only in the number sent, here 3.
void PellSDKHWExt::LoginViaFacebook(PellSDK& obj) { LoginViaThirdPlatform(obj, HWUserType::Facebook); }

void PellSDKHWExt::LoginViaApple(PellSDK& obj) { LoginViaThirdPlatform(obj, HWUserType::Apple); }

void PellSDKHWExt::LoginViaGoogle(PellSDK& obj) { LoginViaThirdPlatform(obj, HWUserType::Google); }

void PellSDKHWExt::ChangeAppIcon(PellSDK& obj, const Text& iconName) {
    DispatchASync(obj, HWDispatchApi::SET_ALTERNATE_ICON, HWPayload().AddText("iconName", iconName).ToJson());
}

// Goes through the dispatch, unlike Logout, so its answer arrives at the listener's
// OnLogoutWithType callbacks.
void PellSDKHWExt::LogoutWithUserType(PellSDK& obj, HWUserType userType) {
    DispatchASync(obj, HWDispatchApi::LOGOUT_WITH_TYPE, UserTypePayload(userType));
}

}  // namespace pellsdkHWExt
