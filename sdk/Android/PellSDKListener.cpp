/*
 * Turns named text messages into typed virtual calls. The constructor registers one handler per
 * entry method under that method's name; when a message arrives, its handler runs the entry, which
 * parses the JSON into a record and passes it to the matching callback of the subclass. No state
 * is kept between messages, so each delivery stands alone.
 */
#include "sdk/Android/PellSDKListener.h"

#include "engine/json/Json.h"

namespace pellsdk {

using engine::json::ReadRecord;

// Only stores handlers and calls no callback, which matters because the subclass part of the
// object does not exist yet while this constructor runs.
PellSDKListener::PellSDKListener() {
    using Entry = void (PellSDKListener::*)(const std::string&);
    // The strings are the names that arriving messages are matched by, so renaming a method must
    // not change its string. A new entry method needs a row here to be reachable by name. All rows
    // share one signature, which is why CallShareCancel takes a text it does not use.
    static constexpr std::pair<const char*, Entry> kEntries[] = {
        {"CallInitSuccess", &PellSDKListener::CallInitSuccess},
        {"CallInitFail", &PellSDKListener::CallInitFail},
        {"CallLoginSuccess", &PellSDKListener::CallLoginSuccess},
        {"CallLoginFail", &PellSDKListener::CallLoginFail},
        {"CallChangeAccountSuccess", &PellSDKListener::CallChangeAccountSuccess},
        {"CallChangeAccountFail", &PellSDKListener::CallChangeAccountFail},
        {"CallPaySuccess", &PellSDKListener::CallPaySuccess},
        {"CallPayFail", &PellSDKListener::CallPayFail},
        {"CallShareSuccess", &PellSDKListener::CallShareSuccess},
        {"CallShareFail", &PellSDKListener::CallShareFail},
        {"CallShareCancel", &PellSDKListener::CallShareCancel},
        {"CallLogoutSuccess", &PellSDKListener::CallLogoutSuccess},
        {"CallLogoutFail", &PellSDKListener::CallLogoutFail},
        {"CallExitSuccess", &PellSDKListener::CallExitSuccess},
        {"CallActionSuccess", &PellSDKListener::CallActionSuccess},
        {"CallActionFail", &PellSDKListener::CallActionFail},
        {"CallDispatchResult", &PellSDKListener::CallDispatchResult},
        {"CallAdInitSuccess", &PellSDKListener::CallAdInitSuccess},
        {"CallAdInitFail", &PellSDKListener::CallAdInitFail},
        {"CallAdCached", &PellSDKListener::CallAdCached},
        {"CallAdPreloadFail", &PellSDKListener::CallAdPreloadFail},
        {"CallAdShow", &PellSDKListener::CallAdShow},
        {"CallAdComplete", &PellSDKListener::CallAdComplete},
        {"CallAdShowFail", &PellSDKListener::CallAdShowFail},
    };
    // Each handler copies its member pointer but refers to this object through this, so it may
    // only run while the listener is alive. For example, the message "CallPayFail" runs
    // CallPayFail with the text, which ends in OnPayFail.
    for (const auto& [name, entry] : kEntries)
        RegisterMessage(name, [this, call = entry](const std::string& json) { (this->*call)(json); });
}

// Shared reader for the failures that use the common record; it returns null for an empty text and
// lets a parse error pass through to the entry.
std::shared_ptr<PellSDKFailBean> PellSDKListener::JsonToErrorInfo(const std::string& json) {
    return ReadRecord<PellSDKFailBean>(json);
}

// The record is read before the callback is entered, so a parse error means the callback never
// starts. A null record is still passed on, so implementations must test for it, here and in the
// other entries that read one.
void PellSDKListener::CallInitSuccess(const std::string& json) { OnInitSuccess(ReadRecord<PellSDKInitBean>(json)); }
void PellSDKListener::CallInitFail(const std::string& json) { OnInitFail(JsonToErrorInfo(json)); }
void PellSDKListener::CallLoginSuccess(const std::string& json) { OnLoginSuccess(ReadRecord<PellSDKLoginBean>(json)); }
void PellSDKListener::CallLoginFail(const std::string& json) { OnLoginFail(JsonToErrorInfo(json)); }
// An account change delivers the same record type as a login, so a game can handle both results
// with the same code.
void PellSDKListener::CallChangeAccountSuccess(const std::string& json) {
    OnChangeAccountSuccess(ReadRecord<PellSDKLoginBean>(json));
}
void PellSDKListener::CallChangeAccountFail(const std::string& json) { OnChangeAccountFail(JsonToErrorInfo(json)); }
void PellSDKListener::CallPaySuccess(const std::string& json) { OnPaySuccess(ReadRecord<PellSDKPayBean>(json)); }
void PellSDKListener::CallPayFail(const std::string& json) { OnPayFail(JsonToErrorInfo(json)); }
void PellSDKListener::CallShareSuccess(const std::string& json) { OnShareSuccess(ReadRecord<PellSDKShareBean>(json)); }
void PellSDKListener::CallShareFail(const std::string& json) { OnShareFail(JsonToErrorInfo(json)); }
// The text carries nothing the game needs.
void PellSDKListener::CallShareCancel(const std::string&) { OnShareCancel(); }
// Logout also reads the login record; there is no separate logout type.
void PellSDKListener::CallLogoutSuccess(const std::string& json) { OnLogoutSuccess(ReadRecord<PellSDKLoginBean>(json)); }
void PellSDKListener::CallLogoutFail(const std::string& json) { OnLogoutFail(JsonToErrorInfo(json)); }
void PellSDKListener::CallExitSuccess(const std::string& json) { OnExitSuccess(ReadRecord<PellSDKExitBean>(json)); }
void PellSDKListener::CallActionSuccess(const std::string& json) { OnActionSuccess(ReadRecord<PellSDKActionBean>(json)); }
// Action failures have a record type of their own, so this entry does not go through
// JsonToErrorInfo.
void PellSDKListener::CallActionFail(const std::string& json) { OnActionFail(ReadRecord<PellSDKActionFailBean>(json)); }
// Reads only the outer record; PellSDKHWListener overrides the callback to interpret returnData by
// api name.
void PellSDKListener::CallDispatchResult(const std::string& json) {
    OnDispatchResult(ReadRecord<PellSDKDispatchBean>(json));
}
void PellSDKListener::CallAdInitSuccess(const std::string& json) { OnAdInitSuccess(ReadRecord<PellSDKAdInitBean>(json)); }
void PellSDKListener::CallAdInitFail(const std::string& json) { OnAdInitFail(JsonToErrorInfo(json)); }
// Success and failure use different record types: this one reads a cached record,
// CallAdPreloadFail the common failure record.
void PellSDKListener::CallAdCached(const std::string& json) { OnAdCached(ReadRecord<PellSDKAdCachedBean>(json)); }
void PellSDKListener::CallAdPreloadFail(const std::string& json) { OnAdPreloadFail(JsonToErrorInfo(json)); }
void PellSDKListener::CallAdShow(const std::string& json) { OnAdShow(ReadRecord<PellSDKAdShowBean>(json)); }
void PellSDKListener::CallAdComplete(const std::string& json) { OnAdComplete(ReadRecord<PellSDKAdCompleteBean>(json)); }
void PellSDKListener::CallAdShowFail(const std::string& json) { OnAdShowFail(JsonToErrorInfo(json)); }

}  // namespace pellsdk
