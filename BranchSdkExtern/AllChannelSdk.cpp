#include "BranchSdkExtern/AllChannelSdk.h"

#include "BranchSdkExtern/AllChannelSdkEventHandle.h"
#include "BranchSdkExtern/ChannelArgReader.h"
#include "BranchSdkExtern/ChannelMessage.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace BranchSdkExtern {

AllChannelSdk::StaticFields::StaticFields(const ChannelSettings& settings)
    : settings(settings),
      activityClassName(settings.activityClassName),
      appId(settings.appId),
      adAppId(settings.adAppId),
      adCodeId(settings.adCodeId) {}

AllChannelSdk::StaticFields& AllChannelSdk::Fields() {
    static StaticFields fields(ChannelSettings::FromDevice());
    return fields;
}

void AllChannelSdk::ResetState(const ChannelSettings& settings) { Fields() = StaticFields(settings); }

AllChannelSdk::EventHandle* AllChannelSdk::_eventHandle() {
    auto& f = Fields();
    return engine::IsAlive(f.eventHandleObject) ? f._eventHandle : nullptr;
}

void AllChannelSdk::Init(engine::Component* gameMain) {
    Fields()._gameMain = gameMain ? gameMain->Object().WeakRef() : std::weak_ptr<engine::SceneObject>{};
}

void AllChannelSdk::Log(std::string_view msg) { engine::Log::Info(msg); }
void AllChannelSdk::LogWarning(std::string_view msg) { engine::Log::Warning(msg); }
void AllChannelSdk::LogError(std::string_view msg) { engine::Log::Error(msg); }

void AllChannelSdk::SendMessageToAllSDK(const std::string& methodName, const std::string& obj) {
    auto target = Fields()._gameMain.lock();
    if (!target || !target->IsAlive()) {
        // Only the code: the message may carry a login token.
        const auto code = obj.substr(0, obj.find(MessageFieldSeparator));
        LogError("[AllChannelSdk] No game component is registered; dropped the " + methodName +
                 " message with code " + code);
        return;
    }
    target->SendMessage(methodName, obj);
}

void AllChannelSdk::CallChannelMethod(const std::optional<std::string>& message,
                                      const std::optional<ChannelArgs>& parms) {
    const auto& table = OperationTable();
    const auto it = message ? table.find(*message) : table.end();
    if (it == table.end()) {
        LogError("[CallChannelMethod] 找不到SDK方法：" + message.value_or("") + ", 或当前平台不支持该方法");
        return;
    }
    it->second(ChannelArgReader(parms));
}

float AllChannelSdk::CallChannelMethodFloat(const std::optional<std::string>& message,
                                            const std::optional<ChannelArgs>& parms) {
    if (message == "GetNotchHeight") {
        const float scaleValue = ChannelArgReader(parms).Float(0);
        return _GetNotchHeight(scaleValue);
    }
    return 0;
}

std::optional<std::map<std::string, std::string>> AllChannelSdk::CallChannelMethodStrDict(
    const std::optional<std::string>& message, const std::optional<ChannelArgs>&) {
    // "GetLaunchOptionsSyncQuery" has no launch options to give on this platform.
    (void)message;
    return std::nullopt;
}

std::optional<std::map<std::int32_t, std::string>> AllChannelSdk::CallChannelMethodIntDict(
    const std::optional<std::string>&, const std::optional<ChannelArgs>&) {
    return std::nullopt;
}

std::optional<std::string> AllChannelSdk::CallChannelMethodStr(const std::optional<std::string>& message,
                                                               const std::optional<ChannelArgs>& parms) {
    if (message == "GetAppVersion") return _GetAppVersion();
    if (message == "GetPlayerPrefs") {
        const ChannelArgReader args(parms);
        const Text key = args.Text(0);
        const Text defaultValue = args.Text(1);
        return _GetPlayerPrefs(key, defaultValue);
    }
    if (message == "GetLoginType") return GetLoginType();
    if (message == "GetGGADID") return GetGGADID();
    return std::string();
}

std::int32_t AllChannelSdk::CallChannelMethodInt(const std::optional<std::string>& message,
                                                 const std::optional<ChannelArgs>&) {
    (void)message;  // "GetLoginSource" answers 0 like any other name
    return 0;
}

bool AllChannelSdk::CallChannelMethodBool(const std::optional<std::string>& message,
                                          const std::optional<ChannelArgs>&) {
    (void)message;  // "IsRestartEnable": restarting is not possible
    return false;
}

}  // namespace BranchSdkExtern
