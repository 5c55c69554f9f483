#include "BranchSdkExtern/AllChannelSdk.h"

#include <cmath>

#include "BranchSdkExtern/ChannelMessage.h"
#include "engine/core/Preferences.h"
#include "engine/platform/Device.h"

// Device utilities and the accepted operations that have no effect on this platform.

namespace BranchSdkExtern {

// The platform's vibration has no length, so both names vibrate alike.
void AllChannelSdk::_VibrateShort() { engine::Device::Instance().Vibrate(); }
void AllChannelSdk::_VibrateLong() { engine::Device::Instance().Vibrate(); }

void AllChannelSdk::_SetKeepScreenOn() {
    engine::Device::Instance().sleepTimeout = engine::Device::ScreenSleepNever;
}

// The platform's clipboard holds a text; an absent one empties it.
void AllChannelSdk::_SetSystemClipboardData(const Text& data) {
    engine::Device::Instance().clipboard = data.value_or("");
}

void AllChannelSdk::_GetSystemClipboardData() {
    Log("[AllChannelSdk] 剪贴板内容：" + engine::Device::Instance().clipboard);
    SendMessageToAllSDK("BridgeReceiveSDK",
                        ChannelMessage::Make(ResultCode::ClipboardText, {engine::Device::Instance().clipboard}));
}

void AllChannelSdk::_QuitGame() { engine::Device::Instance().Quit(); }

void AllChannelSdk::_Restart() { LogWarning("Restart Disable"); }

// Preferences have no absent keys or values: an absent key stores nothing, an absent
// value stores the empty text.
void AllChannelSdk::_SetPlayerPrefs(const Text& key, const Text& val) {
    if (!key) {
        LogWarning("[AllChannelSdk] SetPlayerPrefs without a key stores nothing");
        return;
    }
    engine::Preferences::SetString(*key, val.value_or(""));
}

void AllChannelSdk::_SetPortrait() { engine::Device::Instance().orientation = engine::ScreenOrientation::Portrait; }

std::string AllChannelSdk::_GetAppVersion() { return engine::Device::Instance().appVersion; }

AllChannelSdk::Text AllChannelSdk::_GetPlayerPrefs(const Text& key, const Text& defaultValue) {
    if (!key || !engine::Preferences::HasKey(*key)) return defaultValue;
    return engine::Preferences::GetString(*key, defaultValue.value_or(""));
}

// The strip between the safe area's upper edge and the screen's (y counts from below).
float AllChannelSdk::_GetNotchHeight(float) {
    const auto& device = engine::Device::Instance();
    // Whole pixels; trunc rather than a cast to int, which is undefined out of its range.
    const float height = std::trunc(device.screenHeight);
    return height - (device.safeArea.y + device.safeArea.height);
}

void AllChannelSdk::_AddCompontInputOverrite(engine::SceneObject*) {}
void AllChannelSdk::_AddListenerWithNetworkHW() {}
void AllChannelSdk::_AddShortCutToHW() {}
void AllChannelSdk::_DeleteUrlCacheHW(const Text&) {}
void AllChannelSdk::Log(const Text&, std::int32_t, bool) {}
void AllChannelSdk::LogWarning(const Text&, std::int32_t, bool) {}
void AllChannelSdk::LogError(const Text&, std::int32_t, bool) {}
void AllChannelSdk::CheckReward() {}
void AllChannelSdk::ShowOmbrelFloatBall() {}
void AllChannelSdk::HideOmbrelFloatBall() {}
std::string AllChannelSdk::GetOmbrelSdkServer() { return ""; }
std::string AllChannelSdk::GetOmbrelUuid() { return ""; }
void AllChannelSdk::ShareOmbrelFB(const Text&) {}
void AllChannelSdk::ShareOmbrelLine(const Text&, const Text&, const Text&) {}
void AllChannelSdk::GoogleOmbrelPlayFlow() {}
void AllChannelSdk::ObOmbrelWebSurvey() {}
void AllChannelSdk::SendOmbrelHotUpdateStartEvent() {}
void AllChannelSdk::SendOmbrelHotUpdateEndEvent() {}
void AllChannelSdk::SendOmbrelGameEvent(const Text&, const ChannelMap*) {}

void AllChannelSdk::_AnalyticsTimeEvent(const std::string&, const std::string&, const std::string&) {}
void AllChannelSdk::_AnalyticsTrackFirst(const std::string&, const std::string&) {}
void AllChannelSdk::_ClearCache() {}
void AllChannelSdk::_GetLocalIPAddress() {}
void AllChannelSdk::_GravityEngine(const std::string&, std::int32_t) {}
void AllChannelSdk::_HideCustomAd(const std::string&) {}
void AllChannelSdk::_HideKeyboard() {}
void AllChannelSdk::_IncentiveVideo(const std::string&, std::int32_t, const std::string&) {}
void AllChannelSdk::_InitCustomAds(const std::string&, const std::string&, std::int32_t, std::int32_t,
                                   std::int32_t) {}
void AllChannelSdk::_InitializationSDK(const std::string&, const std::string&, const std::string&,
                                       const std::string&, const std::string&, const std::string&,
                                       const std::string&) {}
void AllChannelSdk::_RandomShare(const std::string&, const std::string&, const std::string&, std::int32_t) {}
void AllChannelSdk::_ShareAppMessage(const Text&, const Text&, const Text&) {}
void AllChannelSdk::_ShowKeyboard(const Text&, std::int32_t, bool) {}
void AllChannelSdk::_UploadCharacterInfo(const std::string&, const std::string&, const std::string&,
                                         const std::string&) {}
void AllChannelSdk::Submit(std::int32_t, const Text&, const Text&, const Text&, const Text&, const Text&,
                           std::int64_t, std::int64_t, std::int32_t, const Text&) {}

}  // namespace BranchSdkExtern
