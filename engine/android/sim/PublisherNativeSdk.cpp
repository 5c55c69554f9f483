#include "engine/android/sim/PublisherNativeSdk.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "engine/android/AndroidBridge.h"
#include "engine/android/AndroidException.h"
#include "engine/android/SimulatedDevice.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/platform/Device.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

constexpr const char* kMethods[] = {
    "getSDKType",    "setGameObjectName", "init",          "login",
    "logout",        "pay",               "reportRoleInfo", "switchAccount",
    "reportEvent",   "openActionExt",     "share",          "dispatchSync",
    "dispatchASync", "isActionSupported", "isAdSupported",  "getAdPlatform",
    "initAd",        "openPersonalizedAdSettings", "setPersonalizedAd", "preloadAd",
    "showAd",        "reportAdEvent",     "getAppConfig",   "exitGame",
};

std::mutex& StateMutex() {
    static std::mutex m;
    return m;
}
// Guarded by StateMutex.
std::optional<std::string>& ListenerObjectName() {
    static std::optional<std::string> name;
    return name;
}
std::optional<Json>& FixedConfig() {
    static std::optional<Json> config;
    return config;
}

Json Config() {
    {
        std::lock_guard lock(StateMutex());
        if (FixedConfig()) return *FixedConfig();
    }
    const Json& profile = Device::Instance().profile;
    if (profile.is_object()) {
        auto it = profile.find(PublisherNativeSdk::ProfileMember);
        if (it != profile.end() && it->is_object()) return *it;
    }
    return Json::object();
}

const Json* Member(const Json& object, const char* name) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

// A profile member of another kind counts as absent, so that a mistyped profile
// answers with the default instead of failing inside the bridge call.
int32_t IntMember(const Json& config, const char* name, int32_t fallback) {
    const Json* v = Member(config, name);
    if (v && v->is_number_unsigned()) {
        const auto n = v->get<uint64_t>();
        return std::in_range<int32_t>(n) ? static_cast<int32_t>(n) : fallback;
    }
    if (v && v->is_number_integer()) {
        const auto n = v->get<int64_t>();
        return std::in_range<int32_t>(n) ? static_cast<int32_t>(n) : fallback;
    }
    return fallback;
}
bool BoolMember(const Json& config, const char* name, bool fallback) {
    const Json* v = Member(config, name);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}
std::string TextMember(const Json& config, const char* name, const std::string& fallback) {
    const Json* v = Member(config, name);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

const std::string& TextArg(const JavaArgs& args, const char* method) {
    if (args.size() != 1 || !std::holds_alternative<std::string>(args[0]))
        throw AndroidException(std::string("\"") + method + "\" takes one text");
    return std::get<std::string>(args[0]);
}

// The request record the bridge sent; "" stands for no record where allowed.
Json Request(const JavaArgs& args, const char* method, bool emptyAllowed = false) {
    const std::string& text = TextArg(args, method);
    if (text.empty() && emptyAllowed) return Json::object();
    Json request = Json::parse(text, nullptr, false);
    if (request.is_discarded() || !request.is_object())
        throw AndroidException(std::string("\"") + method + "\" received no JSON object");
    return request;
}

const Json* Failure(const Json& config, const char* method) {
    const Json* failures = Member(config, "failures");
    const Json* failure = failures ? Member(*failures, method) : nullptr;
    return failure && failure->is_object() ? failure : nullptr;
}

OrderedJson FailureRecord(const Json& failure) {
    OrderedJson out = OrderedJson::object();
    const Json* code = Member(failure, "code");
    const Json* msg = Member(failure, "msg");
    out["code"] = code ? OrderedJson(*code) : OrderedJson("-1");
    out["msg"] = msg ? OrderedJson(*msg) : OrderedJson("failed");
    return out;
}

// Objects and arrays are written compact, texts go as they are, null is no text.
JavaValue TextResult(const Json* value, std::string fallback) {
    if (!value) return fallback;
    if (value->is_null()) return {};
    if (value->is_string()) return value->get<std::string>();
    return value->dump();
}

void SendAfter(int extraFrames, const std::string& method, const std::string& text) {
    if (extraFrames > 0) {
        MainThreadQueue::Post([=] { SendAfter(extraFrames - 1, method, text); });
        return;
    }
    std::optional<std::string> target = PublisherNativeSdk::ListenerName();
    if (!target) {
        Log::Warning("Publisher SDK: no listener object registered for \"" + method + "\"");
        return;
    }
    AndroidBridge::SendMessageToObject(*target, method, text);
}

void Send(const std::string& method, const OrderedJson& record) { SendAfter(0, method, record.dump()); }

// A request answered by a success entry, or a failure entry when the profile says so.
void Answer(const Json& config, const char* request, const char* success, const OrderedJson& record,
            const char* failure) {
    if (const Json* f = Failure(config, request))
        Send(failure, FailureRecord(*f));
    else
        Send(success, record);
}

OrderedJson Account(const Json& config, const char* member) {
    const Json* account = Member(config, member);
    if (account && account->is_object()) return OrderedJson(*account);
    return OrderedJson{{"token", ""}, {"puid", ""}, {"uid", ""}, {"uname", ""}};
}

using Body = JavaMethod::Body;

Body MakeBody(const std::string& method) {
    if (method == "getSDKType")
        return [](const JavaArgs&) -> JavaValue { return IntMember(Config(), "sdkType", 1); };
    if (method == "setGameObjectName")
        return [](const JavaArgs& args) -> JavaValue {
            const std::string name = TextArg(args, "setGameObjectName");
            std::lock_guard lock(StateMutex());
            ListenerObjectName() = name;
            return {};
        };
    if (method == "init")
        return [](const JavaArgs& args) -> JavaValue {
            Request(args, "init", true);
            Answer(Config(), "init", "CallInitSuccess", OrderedJson::object(), "CallInitFail");
            return {};
        };
    if (method == "login")
        return [](const JavaArgs& args) -> JavaValue {
            Request(args, "login", true);
            const Json config = Config();
            Answer(config, "login", "CallLoginSuccess", Account(config, "account"), "CallLoginFail");
            return {};
        };
    if (method == "logout")
        return [](const JavaArgs& args) -> JavaValue {
            Request(args, "logout", true);
            Answer(Config(), "logout", "CallLogoutSuccess", OrderedJson::object(), "CallLogoutFail");
            return {};
        };
    if (method == "switchAccount")
        return [](const JavaArgs& args) -> JavaValue {
            Request(args, "switchAccount");
            const Json config = Config();
            const Json* own = Member(config, "switchAccount");
            const char* member = own && own->is_object() ? "switchAccount" : "account";
            Answer(config, "switchAccount", "CallChangeAccountSuccess", Account(config, member),
                   "CallChangeAccountFail");
            return {};
        };
    if (method == "pay")
        return [](const JavaArgs& args) -> JavaValue {
            Request(args, "pay");
            const Json config = Config();
            OrderedJson paid{{"platformOrderID", TextMember(config, "payOrderId", "")}};
            Answer(config, "pay", "CallPaySuccess", paid, "CallPayFail");
            return {};
        };
    if (method == "share")
        return [](const JavaArgs& args) -> JavaValue {
            Request(args, "share");
            const Json config = Config();
            if (BoolMember(config, "shareCancel", false) && !Failure(config, "share"))
                Send("CallShareCancel", OrderedJson::object());
            else
                Answer(config, "share", "CallShareSuccess", OrderedJson::object(), "CallShareFail");
            return {};
        };
    if (method == "openActionExt")
        return [](const JavaArgs& args) -> JavaValue {
            const Json request = Request(args, "openActionExt");
            const Json* type = Member(request, "type");
            const OrderedJson actionType = type ? OrderedJson(*type) : OrderedJson(0);
            const Json config = Config();
            if (const Json* f = Failure(config, "openActionExt")) {
                OrderedJson failed = FailureRecord(*f);
                failed["type"] = actionType;
                Send("CallActionFail", failed);
            } else {
                Send("CallActionSuccess", OrderedJson{{"type", actionType}});
            }
            return {};
        };
    if (method == "dispatchSync")
        return [](const JavaArgs& args) -> JavaValue {
            const Json request = Request(args, "dispatchSync");
            const Json* apiName = Member(request, "apiName");
            const Json config = Config();
            const Json* answers = Member(config, "dispatchSync");
            const Json* answer = answers && apiName && apiName->is_string()
                                     ? Member(*answers, apiName->get<std::string>().c_str())
                                     : nullptr;
            return TextResult(answer, "");
        };
    if (method == "dispatchASync")
        return [](const JavaArgs& args) -> JavaValue {
            const Json request = Request(args, "dispatchASync");
            const Json* apiName = Member(request, "apiName");
            OrderedJson result{{"apiName", apiName ? OrderedJson(*apiName) : OrderedJson("")}};
            const Json config = Config();
            if (const Json* f = Failure(config, "dispatchASync")) {
                result["statusCode"] = 0;
                result["returnData"] = FailureRecord(*f).dump();
            } else {
                const Json* answers = Member(config, "dispatchASync");
                const Json* answer =
                    answers && apiName && apiName->is_string() ? Member(*answers, apiName->get<std::string>().c_str())
                                                               : nullptr;
                const Json* status = answer ? Member(*answer, "statusCode") : nullptr;
                const Json* data = answer ? Member(*answer, "returnData") : nullptr;
                result["statusCode"] = status ? OrderedJson(*status) : OrderedJson(1);
                result["returnData"] = data ? OrderedJson(*data) : OrderedJson("");
            }
            Send("CallDispatchResult", result);
            return {};
        };
    if (method == "isActionSupported")
        return [](const JavaArgs& args) -> JavaValue {
            if (args.size() != 1 || !std::holds_alternative<int32_t>(args[0]))
                throw AndroidException("\"isActionSupported\" takes one integer");
            const int32_t type = std::get<int32_t>(args[0]);
            const Json config = Config();
            const Json* types = Member(config, "actionTypes");
            if (!types || !types->is_array()) return false;
            return std::any_of(types->begin(), types->end(),
                               [type](const Json& t) { return t.is_number_integer() && t.get<int64_t>() == type; });
        };
    if (method == "isAdSupported")
        return [](const JavaArgs&) -> JavaValue { return BoolMember(Config(), "adSupported", false); };
    if (method == "getAdPlatform")
        return [](const JavaArgs&) -> JavaValue {
            const Json config = Config();
            return TextResult(Member(config, "adPlatform"), "{\"adPlatform\":0,\"platformName\":\"\"}");
        };
    if (method == "getAppConfig")
        return [](const JavaArgs&) -> JavaValue {
            const Json config = Config();
            return TextResult(Member(config, "appConfig"),
                              "{\"gameId\":\"\",\"partnerId\":\"\",\"cGameId\":\"\",\"refer\":\"\"}");
        };
    if (method == "initAd")
        return [](const JavaArgs& args) -> JavaValue {
            Request(args, "initAd");
            Answer(Config(), "initAd", "CallAdInitSuccess", OrderedJson::object(), "CallAdInitFail");
            return {};
        };
    if (method == "preloadAd")
        return [](const JavaArgs& args) -> JavaValue {
            Request(args, "preloadAd");
            Answer(Config(), "preloadAd", "CallAdCached", OrderedJson::object(), "CallAdPreloadFail");
            return {};
        };
    if (method == "showAd")
        return [](const JavaArgs& args) -> JavaValue {
            const Json request = Request(args, "showAd");
            const Json config = Config();
            if (const Json* f = Failure(config, "showAd")) {
                Send("CallAdShowFail", FailureRecord(*f));
                return {};
            }
            const Json* extra = Member(request, "mediaExtra");
            const OrderedJson completed{{"mediaExtra", extra ? OrderedJson(*extra) : OrderedJson()}};
            const OrderedJson closed{{"code", "-303"}, {"msg", "ad closed"}};
            SendAfter(0, "CallAdShow", OrderedJson::object().dump());
            SendAfter(1, "CallAdComplete", completed.dump());
            SendAfter(2, "CallAdShowFail", closed.dump());
            return {};
        };
    if (method == "exitGame")
        return [](const JavaArgs& args) -> JavaValue {
            Request(args, "exitGame");
            // No failure entry exists: a refused exit is simply not answered.
            if (!Failure(Config(), "exitGame")) Send("CallExitSuccess", OrderedJson::object());
            return {};
        };
    // reportRoleInfo, reportEvent, setPersonalizedAd, reportAdEvent: taken, never answered.
    if (method == "openPersonalizedAdSettings") return [](const JavaArgs&) -> JavaValue { return {}; };
    return [method](const JavaArgs& args) -> JavaValue {
        Request(args, method.c_str());
        return {};
    };
}

int ParameterCount(const std::string& method) {
    static const char* kNoArgument[] = {"getSDKType", "isAdSupported", "getAdPlatform", "getAppConfig",
                                        "openPersonalizedAdSettings"};
    for (const char* m : kNoArgument)
        if (method == m) return 0;
    return 1;
}

void InstallMethods() {
    auto activity = SimulatedDevice::Instance().Activity();
    for (const char* method : kMethods) activity->RegisterMethod(method, MakeBody(method), ParameterCount(method));
}

}  // namespace

void PublisherNativeSdk::Install() {
    {
        std::lock_guard lock(StateMutex());
        ListenerObjectName().reset();
        FixedConfig().reset();
    }
    InstallMethods();
}

void PublisherNativeSdk::Install(const nlohmann::json& config) {
    {
        std::lock_guard lock(StateMutex());
        ListenerObjectName().reset();
        FixedConfig() = config.is_object() ? config : Json::object();
    }
    InstallMethods();
}

void PublisherNativeSdk::Uninstall() {
    auto activity = SimulatedDevice::Instance().Activity();
    for (const char* method : kMethods) activity->UnregisterMethod(method);
    std::lock_guard lock(StateMutex());
    ListenerObjectName().reset();
    FixedConfig().reset();
}

std::optional<std::string> PublisherNativeSdk::ListenerName() {
    std::lock_guard lock(StateMutex());
    return ListenerObjectName();
}

std::vector<std::string> PublisherNativeSdk::RequestTexts(const std::string& method) {
    std::vector<std::string> texts;
    for (const auto& call : SimulatedDevice::Instance().CallsOf(method)) {
        if (call.kind != "call") continue;
        for (const auto& arg : call.args)
            if (arg.is_string()) texts.push_back(arg.get<std::string>());
    }
    return texts;
}

}  // namespace engine
