#include "BranchSdkExtern/AllChannelSdk.h"
#include "engine/android/AndroidBridge.h"

// Calls of static methods of the app's Android activity class. Nothing is cached
// between calls, and a call that cannot be made raises engine::AndroidException.

namespace BranchSdkExtern {

std::optional<std::string> AllChannelSdk::CallActivity(const std::string& method, const std::vector<Text>& args,
                                                       bool hasResult,
                                                       const std::optional<std::string>& lineAfterHandle) {
    const std::string& className = Fields().activityClassName;
    engine::AndroidBridge::RequireClass(className);
    if (lineAfterHandle) Log(*lineAfterHandle);
    engine::JavaArgs javaArgs;
    javaArgs.reserve(args.size());
    for (const auto& arg : args) {
        if (arg) {
            javaArgs.emplace_back(*arg);
        } else {
            javaArgs.emplace_back(std::monostate{});  // a null string
        }
    }
    const auto result = engine::AndroidBridge::CallStaticMethod(className, method, std::move(javaArgs));
    if (!hasResult) return std::nullopt;
    return engine::AndroidBridge::AsString(result);
}

void AllChannelSdk::ReqLogin(const Text& channel) { CallActivity("login", {channel}, false); }
void AllChannelSdk::ReqBind() { CallActivity("bind", {"google"}, false); }
void AllChannelSdk::ReqBindFaceBook() { CallActivity("bind", {"facebook"}, false); }
void AllChannelSdk::RewardedVideoInit() { CallActivity("RewardedVideoInit", {}, false); }
void AllChannelSdk::PlayVideoAd(const Text& adId) { CallActivity("showRewardVideoAd", {adId}, false); }

void AllChannelSdk::QuerySkusALL(const Text& keys) {
    CallActivity("QuerySkus", {keys}, false, "QuerySkusALL:" + keys.value_or(""));
}

void AllChannelSdk::QuerySkusOne(const Text& productId) { CallActivity("QuerySkus", {productId}, false); }

void AllChannelSdk::LogEventX(const Text& eventName, const Text& eventValue) {
    CallActivity("LogEvent", {eventName, eventValue}, false);
}

void AllChannelSdk::ShowCADPATipX() { CallActivity("ShowCADPATip", {}, false); }
void AllChannelSdk::_QueryAvailableMethod() { CallActivity("QueryAvailableMethod", {}, false); }

void AllChannelSdk::_SetDefaultProperties(const Text& eventValue) {
    CallActivity("SetDefaultProperties", {eventValue}, false);
}
void AllChannelSdk::_SetDynamicProperties(const Text& eventValue) {
    CallActivity("SetDynamicProperties", {eventValue}, false);
}
void AllChannelSdk::_SetUserProperties(const Text& eventValue) {
    CallActivity("SetUserProperties", {eventValue}, false);
}
void AllChannelSdk::_SetUserFirstProperties(const Text& eventValue) {
    CallActivity("SetUserFirstProperties", {eventValue}, false);
}
void AllChannelSdk::_AppendUserProperties(const Text& eventValue) {
    CallActivity("AppendUserProperties", {eventValue}, false);
}
void AllChannelSdk::_UniqAppendUserProperties(const Text& eventValue) {
    CallActivity("UniqAppendUserProperties", {eventValue}, false);
}

void AllChannelSdk::_AnalyticsTrack(const std::string& event_name, const std::string& parameter) {
    CallActivity("AnalyticsTrack", {event_name, parameter}, false);
}

void AllChannelSdk::InRegisterX() { CallActivity("InRegister", {}, false); }
void AllChannelSdk::_InRegister() { InRegisterX(); }

AllChannelSdk::Text AllChannelSdk::GetLoginType() { return CallActivity("getLoginType", {}, true); }
AllChannelSdk::Text AllChannelSdk::GetGGADID() { return CallActivity("GetGGADID", {"GG_AD_ID"}, true); }

void AllChannelSdk::_TimeEvent_GA(const Text& eventName, const Text& eventValue) {
    CallActivity("TimeEvent_GA", {eventName, eventValue}, false);
}
void AllChannelSdk::_LogFirstEvent_GA(const Text& eventName, const Text& eventValue) {
    CallActivity("LogFirstEvent_GA", {eventName, eventValue}, false);
}

void AllChannelSdk::ReqQuit() { PQExitGame(); }

}  // namespace BranchSdkExtern
