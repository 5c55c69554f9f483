/*
 * Drives the publisher SDK from the demo's buttons. OnStart makes this object the SDK's listener;
 * from then on a click handler fills a request record with fixed test values and passes it to the
 * SDK singleton, and results come back through the callbacks inherited from the base class. Those
 * callbacks end in ShowMessage, which puts the message on screen as a toast. Queries that answer
 * at once, such as GetSDKType or DispatchSync, skip the callbacks and show their result from the
 * click handler itself. Actions that need nothing but a type share OpenSupportedAction, which asks
 * the SDK for support first.
 */
#include "sdk/Android/Demo/VMNXLudraEventHandler.h"

#include "engine/android/AndroidBridge.h"
#include "engine/core/CatchAndLog.h"
#include "sdk/Android/Demo/AndroidNoticeTask.h"
#include "sdk/Android/Demo/DemoSettings.h"
#include "sdk/Android/Demo/UnixTime.h"
#include "sdk/Android/Demo/WebAddressPattern.h"
#include "sdk/Android/PellSDK.h"
#include "sdk/Android/PellSDKEnum.h"

using namespace pellsdk;
using pellsdkdemo_nx::DemoSettings;
using pellsdkdemo_nx::UnixTime;

namespace {

constexpr const char* kActionNotSupported = "当前类型的 SDK 暂不支持此项功能";

PellSDK& Sdk() { return PellSDK::GetInstance(); }

}  // namespace

// The SDK gets a plain pointer to this object, and the base class callbacks are how its results
// reach the demo.
void VMNXLudraEventHandler::OnStart() { Sdk().SetListener(this); }

// Adds nothing to the base class, which shows the success message with the login record as detail.
// Code that should run after a login can go here.
void VMNXLudraEventHandler::OnLoginSuccess(std::shared_ptr<PellSDKLoginBean> bean) {
    VMNXLudraPellSDKCallback::OnLoginSuccess(std::move(bean));
}

void VMNXLudraEventHandler::ShowMessage(const std::string& message, const engine::json::Text&) {
    ShowAndroidToast(message);
}

// Empties the input and output fields and leaves the dispatch debug field as it is. A field that
// is missing from the scene is skipped.
void VMNXLudraEventHandler::OnClickClear() {
    if (auto* input = GetInputField()) input->SetValue("");
    if (auto* output = GetOutputField()) output->SetValue("");
}

void VMNXLudraEventHandler::OnClickInit() {
    auto info = std::make_shared<PellSDKInitInfo>();
    info->appId = "10000";
    Sdk().Init(info);
}

void VMNXLudraEventHandler::OnClickLogin() { Sdk().Login(std::make_shared<PellSDKLoginInfo>()); }

void VMNXLudraEventHandler::OnClickChangeAccount() {
    Sdk().SwitchAccount(std::make_shared<PellSDKSwitchAccountInfo>());
}

void VMNXLudraEventHandler::OnClickLogout() { Sdk().Logout(std::make_shared<PellSDKLogoutInfo>()); }

// Sends a test order. The order id is "A" plus the clock in milliseconds, so a reading of
// 1700000000000 gives "A1700000000000", and two orders have different ids as long as they are made
// in different milliseconds.
void VMNXLudraEventHandler::OnClickPay() {
    auto order = std::make_shared<PellSDKPayInfo>();
    order->cpOrderId = "A" + UnixTime::MillisecondsText();
    order->productId = "P102382224";
    order->productName = "一堆金币";
    order->serverId = "10023";
    order->serverName = "铁马金戈";
    order->roleId = "100000009";
    order->roleName = "路人甲";
    order->roleLevel = 1;
    order->radio = 10;
    order->money = 1.0f;
    order->extData = "CP 扩展字段";
    order->gameCoin = 10;
    order->sign = "";
    // A second reading of the clock, after the one of the order id.
    order->orderTime = UnixTime::MillisecondsText();
    order->subscription = false;
    Sdk().Pay(order);
}

// This handler and the next three send the same test role and differ only in the report type,
// which tells the SDK what happened to the role.
void VMNXLudraEventHandler::OnClickSelectServer() {
    Sdk().ReportRoleInfo(GetTestRoleInfo(PellSDKRoleInfo::TYPE_ROLE_INFO_SELECT_SERVICE));
}

void VMNXLudraEventHandler::OnClickCreateRole() {
    Sdk().ReportRoleInfo(GetTestRoleInfo(PellSDKRoleInfo::TYPE_ROLE_INFO_CREATE_ROLE));
}

void VMNXLudraEventHandler::OnClickEnterGame() {
    Sdk().ReportRoleInfo(GetTestRoleInfo(PellSDKRoleInfo::TYPE_ROLE_INFO_ENTER_GAME));
}

void VMNXLudraEventHandler::OnClickUpgradeRole() {
    Sdk().ReportRoleInfo(GetTestRoleInfo(PellSDKRoleInfo::TYPE_ROLE_INFO_ROLE_UPGRADE));
}

void VMNXLudraEventHandler::OnClickOpenWebUrl() {
    // Sent without asking whether the SDK supports it.
    auto info = std::make_shared<PellSDKActionInfo>();
    // This action needs an address in `data` besides its type, which OpenSupportedAction does not
    // fill in, so the record is built here.
    info->type = PellSDKActionType::TYPE_OPEN_URL;
    info->data = DemoSettings::WebAddress();
    Sdk().OpenActionExt(info);
}

void VMNXLudraEventHandler::OnClickGetSdkType() {
    ShowAndroidToast("当前sdkType为：" + std::to_string(Sdk().GetSDKType()));
}

// The answer is returned by the call itself and goes in as the detail, so the toast shows just the
// fixed message.
void VMNXLudraEventHandler::OnClickGetAppConfig() {
    ShowMessage("Ludra 收到原生回调：获取 App 配置成功", Sdk().GetAppConfig());
}

void VMNXLudraEventHandler::OnClickExitGame() { Sdk().ExitGame(std::make_shared<PellSDKExitInfo>()); }

void VMNXLudraEventHandler::OnClickShare() {
    auto info = std::make_shared<PellSDKShareInfo>();
    info->shareType = PellSDKShareType::SHARE_TYPE_IMAGE;
    info->title = "我是分享的标题";
    info->describe = "我是分享的描述";
    // The same setting that OnClickOpenWebUrl reads, so a call to SetWebAddress changes both the
    // page opened and the page shared.
    info->url = DemoSettings::WebAddress();
    info->imageLocalPath = "";
    info->thumbLocalPath = "";
    info->sharePlatform = PellSDKSharePlatform::SHARE_PLATFORM_WECHAT;
    Sdk().Share(info);
}

void VMNXLudraEventHandler::OnClickUserAgreement() { OpenSupportedAction(PellSDKActionType::TYPE_OPEN_USER_AGREEMENT); }

void VMNXLudraEventHandler::OnClickPrivacy() { OpenSupportedAction(PellSDKActionType::TYPE_OPEN_PRIVACY); }

// Spelled with a small "on", unlike its neighbours. The button table refers to it by this exact
// name, so a rename must change both places.
void VMNXLudraEventHandler::onClickCollectedPersonalInfoList() {
    OpenSupportedAction(PellSDKActionType::TYPE_OPEN_COLLECTED_PERSONAL_INFO_LIST);
}

void VMNXLudraEventHandler::OnClickOpenThirdPartyInfoSharingList() {
    OpenSupportedAction(PellSDKActionType::TYPE_OPEN_THIRD_PARTY_INFO_SHARING_LIST);
}

void VMNXLudraEventHandler::OnClickPerformFeatureBBS() { OpenSupportedAction(PellSDKActionType::TYPE_OPEN_BBS); }

void VMNXLudraEventHandler::OnClickPerformFeatureUserService() {
    OpenSupportedAction(PellSDKActionType::TYPE_OPEN_CUSTOMER_SERVICE);
}

void VMNXLudraEventHandler::OnClickPerformUserCenter() { OpenSupportedAction(PellSDKActionType::TYPE_OPEN_USER_CENTER); }

void VMNXLudraEventHandler::OnClickPerformFeatureTambre() { OpenSupportedAction(PellSDKActionType::TYPE_OPEN_TAMBRE); }

void VMNXLudraEventHandler::OnClickGetAgeAppropriateIcon() {
    OpenSupportedAction(PellSDKActionType::TYPE_GET_AGE_APPROPRIATE_ICON);
}

void VMNXLudraEventHandler::OnClickAgeAppropriate() {
    OpenSupportedAction(PellSDKActionType::TYPE_OPEN_AGE_APPROPRIATE_TIPS);
}

void VMNXLudraEventHandler::OnClickReportGameCustomEvent() {
    auto info = std::make_shared<PellSDKReportEventInfo>();
    info->eventId = "100033";
    info->eventName = "我是自定义事件XXX";
    info->eventData = "";
    Sdk().ReportEvent(info);
}

void VMNXLudraEventHandler::OnClickDispatchSync() {
    auto info = std::make_shared<PellSDKDispatchInfo>();
    info->apiName = "testExtApi";
    // The answer comes back as the return value, not through OnDispatchResult.
    const engine::json::Text answer = Sdk().DispatchSync(info);
    // `apiName` is an optional text, hence the fallback. With the value set above, the message
    // ends in "testExtApi".
    ShowMessage("Ludra 收到原生回调：调用扩展方法成功：" + info->apiName.value_or(""), answer);
}

void VMNXLudraEventHandler::OnClickAdIsSupported() {
    ShowAndroidToast(std::string("是否支持广告：") + (Sdk().IsAdSupported() ? "支持" : "不支持"));
}

void VMNXLudraEventHandler::OnClickAdGetPlatform() {
    ShowMessage("Ludra 收到原生回调：获取广告平台", Sdk().GetAdPlatform());
}

void VMNXLudraEventHandler::OnClickAdInit() {
    auto info = std::make_shared<PellSDKAdInitInfo>();
    info->adAppId = "your_ad_app_id";
    Sdk().InitAd(info);
}

void VMNXLudraEventHandler::OnClickAdOpenPersonalizedSettings() { Sdk().OpenPersonalizedAdSettings(); }

void VMNXLudraEventHandler::OnClickAdSetPersonalized() {
    auto info = std::make_shared<PellSDKAdSetPersonalizedInfo>();
    // Fixed to true, so this button can only ask for personalized adverts to be turned on.
    info->personalizedEnabled = true;
    Sdk().SetPersonalizedAd(info);
}

void VMNXLudraEventHandler::OnClickAdPreload() {
    auto info = std::make_shared<PellSDKAdPreloadInfo>();
    // The same advert slot id as in OnClickAdShow, so that the advert preloaded here is the one
    // requested there. Change the two together.
    info->adCodeId = "your_ad_code_id";
    info->mediaExtra = "preload_extra_info";
    Sdk().PreloadAd(info);
}

void VMNXLudraEventHandler::OnClickAdShow() {
    auto info = std::make_shared<PellSDKAdShowInfo>();
    info->adCodeId = "your_ad_code_id";
    info->mediaExtra = "show_reward_info";
    info->zoneId = 10000;
    info->sceneId = "test_scene";
    Sdk().ShowAd(info);
}

void VMNXLudraEventHandler::OnClickAdReportEvent() {
    auto info = std::make_shared<PellSDKAdReportEventInfo>();
    // Zone and scene repeat the values of OnClickAdShow, so the reported event refers to the same
    // placement as the advert shown.
    info->zoneId = 10000;
    info->sceneId = "test_scene";
    info->adBehaviorEvent = AdBehaviorEvent::GAME_AD_POSITION_SHOWN;
    info->extData = "";
    Sdk().ReportAdEvent(info);
}

engine::TextField* VMNXLudraEventHandler::GetInputField() const { return FieldAt(InputFieldPath); }

engine::TextField* VMNXLudraEventHandler::GetOutputField() const { return FieldAt(OutputFieldPath); }

engine::TextField* VMNXLudraEventHandler::GetDispatchDebugField() const { return FieldAt(DispatchDebugFieldPath); }

void VMNXLudraEventHandler::ShowAndroidToast(const std::string& message) {
    // A notice that cannot be made must not end the click or callback that shows it.
    engine::CatchAndLog(
        [&] {
            // Class and context are taken here; the user-interface thread only makes and shows.
            const pellsdkdemo_nx::AndroidNoticeTask task(message, engine::AndroidBridge::CurrentActivity());
            // The closure holds its own copy of the task, because the local one is gone once this
            // function returns, which may be before the user-interface thread runs the copy.
            engine::AndroidBridge::RunOnUiThread([task] { task.Run(); });
        },
        "ShowAndroidToast");
}

// Absent text is refused before it is read. An exception raised while matching counts as no match,
// so the caller gets a plain yes or no and needs no handler of its own.
bool VMNXLudraEventHandler::IsUrl(const engine::json::Text& str) {
    if (!str) return false;
    try {
        return pellsdkdemo_nx::WebAddressPattern::Matches(*str);
    } catch (...) {
        return false;
    }
}

// Looks the path up anew on each call and keeps no pointer, so the result follows the scene as it
// is now. Callers must check for nullptr before use.
engine::TextField* VMNXLudraEventHandler::FieldAt(const char* path) {
    auto* object = engine::SceneObject::Find(path);
    return object ? object->GetComponent<engine::TextField>() : nullptr;
}

// Makes a fresh record for each report. Only the type and the two times vary; the rest is fixed
// test data.
std::shared_ptr<PellSDKRoleInfo> VMNXLudraEventHandler::GetTestRoleInfo(int type) {
    auto role = std::make_shared<PellSDKRoleInfo>();
    role->dataType = type;
    role->serverId = "S001";
    role->serverName = "铁马金戈";
    role->roleId = "100000009";
    role->roleName = "路人甲";
    role->roleLevel = 1;
    role->vipLevel = 10;
    role->partyName = "亚历山大工会";
    // The role times are in whole seconds, while the order time in OnClickPay is in milliseconds.
    // Each line reads the clock by itself, so the two times can differ by one when a second ends
    // between them.
    role->roleCreateTime = UnixTime::SecondsText();
    role->roleUpgradeTime = UnixTime::SecondsText();
    // Below 2^24, so a float holds this whole number exactly.
    role->balance = 99999.0f;
    role->power = 99999999;
    role->roleType = "战士";
    return role;
}

// Common path for actions that are described by their type alone. The SDK is asked again on each
// click, so a change in what it supports takes effect without any state here.
void VMNXLudraEventHandler::OpenSupportedAction(int type) {
    if (!Sdk().IsActionSupported(type)) {
        // Tells the user and stops here, so an unsupported action never reaches OpenActionExt.
        ShowAndroidToast(kActionNotSupported);
        return;
    }
    auto info = std::make_shared<PellSDKActionInfo>();
    info->type = type;
    Sdk().OpenActionExt(info);
}
