#include "sdk/Android/PellSDKLudraSupportAndroid.h"

#include "engine/android/AndroidBridge.h"
#include "engine/android/AndroidException.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "sdk/Android/PellSDKListener.h"

namespace pellsdk {

using engine::AndroidBridge;
using engine::Log;

PellSDKLudraSupportAndroid::PellSDKLudraSupportAndroid() : ludraActivity(AndroidBridge::CurrentActivity()) {}

engine::JavaValue PellSDKLudraSupportAndroid::CallActivity(const std::string& method, engine::JavaArgs args) const {
    if (!ludraActivity) throw engine::AndroidException("no current activity for \"" + method + "\"");
    return AndroidBridge::Call(ludraActivity, method, std::move(args));
}

std::string PellSDKLudraSupportAndroid::RequestOrEmpty(const PellSDKBaseInfo* info) {
    return info ? info->ToRequestJson() : std::string();
}

void PellSDKLudraSupportAndroid::SendRecord(const std::string& method, const PellSDKBaseInfo* info,
                                            const char* refusal) const {
    if (!info) {
        Log::Error(refusal);
        return;
    }
    CallActivity(method, {info->ToRequestJson()});
}

int PellSDKLudraSupportAndroid::GetSDKType() { return AndroidBridge::AsInt(CallActivity("getSDKType")); }

void PellSDKLudraSupportAndroid::SetListener(const engine::WeakComponent<PellSDKListener>& listenerRef) {
    PellSDKListener* listener = listenerRef.Get();
    if (!listener) {
        Log::Error("set VMSDKListener error, listener is null");
        return;
    }
    const std::string name = listener->Object().Name();
    Log::Info("gameObject is " + name);
    if (!ludraActivity) {
        Log::Error("setListener error, current activity is null");
        return;
    }
    CallActivity("setGameObjectName", {name});
}

void PellSDKLudraSupportAndroid::Init(const std::shared_ptr<PellSDKInitInfo>& info) {
    CallActivity("init", {RequestOrEmpty(info.get())});
}

void PellSDKLudraSupportAndroid::Login(const std::shared_ptr<PellSDKLoginInfo>& info) {
    CallActivity("login", {RequestOrEmpty(info.get())});
}

void PellSDKLudraSupportAndroid::Logout(const std::shared_ptr<PellSDKLogoutInfo>& info) {
    CallActivity("logout", {RequestOrEmpty(info.get())});
}

void PellSDKLudraSupportAndroid::Pay(const std::shared_ptr<PellSDKPayInfo>& info) {
    SendRecord("pay", info.get(), "调用支付失败，订单信息为空");
}

void PellSDKLudraSupportAndroid::ReportRoleInfo(const std::shared_ptr<PellSDKRoleInfo>& info) {
    SendRecord("reportRoleInfo", info.get(), "调用【上报游戏行为】失败，info为空");
}

void PellSDKLudraSupportAndroid::SwitchAccount(const std::shared_ptr<PellSDKSwitchAccountInfo>& info) {
    SendRecord("switchAccount", info.get(), "调用【切换帐号】失败，info为空");
}

void PellSDKLudraSupportAndroid::ReportEvent(const std::shared_ptr<PellSDKReportEventInfo>& info) {
    SendRecord("reportEvent", info.get(), "调用【上报自定义埋点事件】失败，info为空");
}

void PellSDKLudraSupportAndroid::OpenActionExt(const std::shared_ptr<PellSDKActionInfo>& info) {
    // Only a positive code is sent; whether the native side knows it is its own affair.
    const bool usable = info && info->type > 0;
    SendRecord("openActionExt", usable ? info.get() : nullptr, "调用【用户行为扩展接口】失败，info为空或者type未设置");
}

void PellSDKLudraSupportAndroid::Share(const std::shared_ptr<PellSDKShareInfo>& info) {
    SendRecord("share", info.get(), "调用分享失败，分享信息为空");
}

engine::json::Text PellSDKLudraSupportAndroid::DispatchSync(const std::shared_ptr<PellSDKDispatchInfo>& info) {
    if (!info) {
        Log::Error("【同步】扩展方法接口调用失败，必要信息为空");
        return std::string();
    }
    return AndroidBridge::AsString(CallActivity("dispatchSync", {info->ToRequestJson()}));
}

void PellSDKLudraSupportAndroid::DispatchASync(const std::shared_ptr<PellSDKDispatchInfo>& info) {
    SendRecord("dispatchASync", info.get(), "【异步】扩展方法接口调用失败，必要信息为空");
}

bool PellSDKLudraSupportAndroid::IsActionSupported(int type) {
    return AndroidBridge::AsBool(CallActivity("isActionSupported", {static_cast<int32_t>(type)}));
}

bool PellSDKLudraSupportAndroid::IsAdSupported() { return AndroidBridge::AsBool(CallActivity("isAdSupported")); }

engine::json::Text PellSDKLudraSupportAndroid::GetAdPlatform() {
    return AndroidBridge::AsString(CallActivity("getAdPlatform"));
}

void PellSDKLudraSupportAndroid::InitAd(const std::shared_ptr<PellSDKAdInitInfo>& info) {
    SendRecord("initAd", info.get(), "调用【初始化广告SDK】失败，info为空");
}

void PellSDKLudraSupportAndroid::OpenPersonalizedAdSettings() { CallActivity("openPersonalizedAdSettings"); }

void PellSDKLudraSupportAndroid::SetPersonalizedAd(const std::shared_ptr<PellSDKAdSetPersonalizedInfo>& info) {
    SendRecord("setPersonalizedAd", info.get(), "调用【设置个性化广告开关】失败，info为空");
}

void PellSDKLudraSupportAndroid::PreloadAd(const std::shared_ptr<PellSDKAdPreloadInfo>& info) {
    SendRecord("preloadAd", info.get(), "调用【预加载广告】失败，info为空");
}

void PellSDKLudraSupportAndroid::ShowAd(const std::shared_ptr<PellSDKAdShowInfo>& info) {
    SendRecord("showAd", info.get(), "调用【播放广告】失败，info为空");
}

void PellSDKLudraSupportAndroid::ReportAdEvent(const std::shared_ptr<PellSDKAdReportEventInfo>& info) {
    SendRecord("reportAdEvent", info.get(), "调用【上报广告行为事件】失败，info为空");
}

engine::json::Text PellSDKLudraSupportAndroid::GetAppConfig() {
    return AndroidBridge::AsString(CallActivity("getAppConfig"));
}

void PellSDKLudraSupportAndroid::ExitGame(const std::shared_ptr<PellSDKExitInfo>& info) {
    SendRecord("exitGame", info.get(), "调用【退出游戏】失败，info为空");
}

}  // namespace pellsdk
