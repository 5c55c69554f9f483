/*
 * Passes each game request unchanged to one bridge object, which the constructor creates or
 * receives and the facade then owns. Each forwarding method tests that pointer first, so a facade
 * without a bridge stays usable. Nothing is checked, stored or converted on the way: a null
 * request reaches the bridge as null.
 */
#include "sdk/Android/PellSDK.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlatformKind.h"
#include "sdk/Android/Enum/PellSDKType.h"
#include "sdk/Android/PellSDKLudraSupportAndroid.h"

namespace pellsdk {

// C++ initialises a local static once, even when several threads make the first call together, so
// all callers share one bridge.
PellSDK& PellSDK::GetInstance() {
    // Made on first use, so the start-up line is logged then and not at load time.
    static PellSDK INSTANCE;
    return INSTANCE;
}

PellSDK::PellSDK() {
    // The platform is read for this log line only and does not influence which bridge is made.
    engine::Log::Info("开始设置Ludra-平台桥接，当前平台：" +
                      engine::PlatformKindName(engine::Device::Instance().platform));
    // The Android bridge is made whatever the platform.
    supportBase = std::make_unique<PellSDKLudraSupportAndroid>();
}

// Takes over ownership of the bridge and, unlike the default constructor, logs nothing. An empty
// pointer is accepted and selects the default branch in every operation.
PellSDK::PellSDK(std::unique_ptr<PellSDKLudraSupportBase> bridge) : supportBase(std::move(bridge)) {}

int PellSDK::GetSDKType() { return supportBase ? supportBase->GetSDKType() : PellSDKType::PELL_SDK_UNKNOWN; }

// The listener is handed on as a weak reference and no copy is kept here, so without a bridge the
// registration is lost.
void PellSDK::SetListener(const engine::WeakComponent<PellSDKListener>& listener) {
    if (supportBase) supportBase->SetListener(listener);
}

void PellSDK::Init(const std::shared_ptr<PellSDKInitInfo>& initInfo) {
    if (supportBase) supportBase->Init(initInfo);
}

void PellSDK::Login(const std::shared_ptr<PellSDKLoginInfo>& loginInfo) {
    if (supportBase) supportBase->Login(loginInfo);
}

void PellSDK::Logout(const std::shared_ptr<PellSDKLogoutInfo>& logoutInfo) {
    if (supportBase) supportBase->Logout(logoutInfo);
}

// Returning from here says nothing about the payment; its outcome arrives later as OnPaySuccess or
// OnPayFail.
void PellSDK::Pay(const std::shared_ptr<PellSDKPayInfo>& orderInfo) {
    if (supportBase) supportBase->Pay(orderInfo);
}

void PellSDK::ReportRoleInfo(const std::shared_ptr<PellSDKRoleInfo>& roleInfo) {
    if (supportBase) supportBase->ReportRoleInfo(roleInfo);
}

void PellSDK::SwitchAccount(const std::shared_ptr<PellSDKSwitchAccountInfo>& switchAccountInfo) {
    if (supportBase) supportBase->SwitchAccount(switchAccountInfo);
}

void PellSDK::ReportEvent(const std::shared_ptr<PellSDKReportEventInfo>& eventInfo) {
    if (supportBase) supportBase->ReportEvent(eventInfo);
}

void PellSDK::OpenActionExt(const std::shared_ptr<PellSDKActionInfo>& actionInfo) {
    if (supportBase) supportBase->OpenActionExt(actionInfo);
}

void PellSDK::Share(const std::shared_ptr<PellSDKShareInfo>& shareInfo) {
    if (supportBase) supportBase->Share(shareInfo);
}

// Without a bridge the result is no text, which a caller can tell apart from an empty answer.
engine::json::Text PellSDK::DispatchSync(const std::shared_ptr<PellSDKDispatchInfo>& dispatchInfo) {
    return supportBase ? supportBase->DispatchSync(dispatchInfo) : std::nullopt;
}

// Returns nothing; the answer comes later through the listener's OnDispatchResult.
void PellSDK::DispatchASync(const std::shared_ptr<PellSDKDispatchInfo>& dispatchInfo) {
    if (supportBase) supportBase->DispatchASync(dispatchInfo);
}

bool PellSDK::IsActionSupported(int type) { return supportBase ? supportBase->IsActionSupported(type) : false; }

bool PellSDK::IsAdSupported() { return supportBase ? supportBase->IsAdSupported() : false; }

engine::json::Text PellSDK::GetAdPlatform() { return supportBase ? supportBase->GetAdPlatform() : std::nullopt; }

void PellSDK::InitAd(const std::shared_ptr<PellSDKAdInitInfo>& info) {
    if (supportBase) supportBase->InitAd(info);
}

void PellSDK::OpenPersonalizedAdSettings() {
    if (supportBase) supportBase->OpenPersonalizedAdSettings();
}

void PellSDK::SetPersonalizedAd(const std::shared_ptr<PellSDKAdSetPersonalizedInfo>& info) {
    if (supportBase) supportBase->SetPersonalizedAd(info);
}

void PellSDK::PreloadAd(const std::shared_ptr<PellSDKAdPreloadInfo>& info) {
    if (supportBase) supportBase->PreloadAd(info);
}

void PellSDK::ShowAd(const std::shared_ptr<PellSDKAdShowInfo>& info) {
    if (supportBase) supportBase->ShowAd(info);
}

void PellSDK::ReportAdEvent(const std::shared_ptr<PellSDKAdReportEventInfo>& info) {
    if (supportBase) supportBase->ReportAdEvent(info);
}

// Falls back to a present but empty text, whereas DispatchSync and GetAdPlatform fall back to no
// text; a has-value test alone does not reveal a lacking bridge here.
engine::json::Text PellSDK::GetAppConfig() { return supportBase ? supportBase->GetAppConfig() : std::string(); }

void PellSDK::ExitGame(const std::shared_ptr<PellSDKExitInfo>& exitInfo) {
    if (supportBase) supportBase->ExitGame(exitInfo);
}

}  // namespace pellsdk
