/*
 * Receives the native SDK's answers to overseas calls and turns them into typed callbacks.
 * OnDispatchResult shows the raw result and passes it to RouteDispatchResult, which chooses by api
 * name: three names have handling of their own, the others are looked up in kTextRoutes.
 * Structured answers are parsed in full before a callback runs, and one that cannot be read ends
 * without a callback. The callbacks run directly inside OnDispatchResult, on the thread that
 * called it.
 */
#include "sdk/Android/HWExt/PellSDKHWListener.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "sdk/Android/HWExt/HWDispatchApi.h"

namespace pellsdkHWExt {

using engine::json::ParseError;
using engine::json::Text;
using pellsdk::PellSDKFailBean;
using OrderedJson = nlohmann::ordered_json;

namespace {

// An api name whose success passes returnData on as text.
struct TextRoute {
    // Refers to the constant in HWDispatchApi rather than holding a copy.
    const std::string& apiName;
    const char* notice;  // shown with returnData before the success callback; none when null
    void (PellSDKHWListener::*success)(const Text&);
    void (PellSDKHWListener::*failure)(std::shared_ptr<PellSDKFailBean>);
};

// The search stops at the first entry with a matching name, so a second entry for the same name
// would not be reached. Nor would one for the sku, language or button list names, which
// RouteDispatchResult handles before it looks here.
const TextRoute kTextRoutes[] = {
    {HWDispatchApi::SET_ACCOUNT_BIND_CALLBACK, "[PellSDK HWExt] 用户中心内账号绑定成功：",
     &PellSDKHWListener::OnBindAccountSuccess, &PellSDKHWListener::OnBindAccountFail},
    {HWDispatchApi::GET_FB_IN_GAME_FRIEND_INFO, "[PellSDK HWExt] 获取fb游戏内好友信息成功：",
     &PellSDKHWListener::OnGetFBInGameFriendsSuccess, &PellSDKHWListener::OnGetFBInGameFriendsFail},
    {HWDispatchApi::INVITE_FB_FRIEND, nullptr, &PellSDKHWListener::OnInviteFBFriendsSuccess,
     &PellSDKHWListener::OnInviteFBFriendsFail},
    {HWDispatchApi::SET_AD_CHANNEL_DATA_CALLBACK, nullptr, &PellSDKHWListener::OnGetAdChannelDataSuccess,
     &PellSDKHWListener::OnGetAdChannelDataFail},
    {HWDispatchApi::BIND_PLATFORM, "[PellSDK HWExt] 游客账户绑定第三方平台成功：",
     &PellSDKHWListener::OnBindPlatformSuccess, &PellSDKHWListener::OnBindPlatformFail},
    {HWDispatchApi::LOGIN_PLATFORM, "[PellSDK HWExt] 第三方登录成功：", &PellSDKHWListener::OnLoginPlatformSuccess,
     &PellSDKHWListener::OnLoginPlatformFail},
    {HWDispatchApi::GET_FIREBASE_TOKEN, "[PellSDK HWExt] 获取Firebase推送Token成功：",
     &PellSDKHWListener::OnGetFCMTokenSuccess, &PellSDKHWListener::OnGetFCMTokenFail},
    {HWDispatchApi::SET_ALTERNATE_ICON, "[PellSDK HWExt] 游戏内切换icon成功：",
     &PellSDKHWListener::OnChangeAppIconSuccess, &PellSDKHWListener::OnChangeAppIconFail},
    {HWDispatchApi::LOGOUT_WITH_TYPE, "[PellSDK HWExt] 用户登出成功：", &PellSDKHWListener::OnLogoutWithTypeSuccess,
     &PellSDKHWListener::OnLogoutWithTypeFail},
};

// The members of a JSON object in their order; nothing for a text that holds no object.
std::optional<std::vector<std::pair<std::string, OrderedJson>>> ObjectMembers(const Text& text) {
    auto members = engine::json::ReadOrderedMap<OrderedJson>(text.value_or(""));
    if (!members) return std::nullopt;
    return std::move(*members);
}

// A member value as JSON text again; a string stands for the text it holds.
std::string ValueText(const OrderedJson& value) {
    // Lets a nested record arrive either as an object or as a string holding its JSON. The string
    // "{\"id\":7}" yields {"id":7}; dumping it would keep the quotes and escapes, and the reader
    // would find a string instead of an object.
    if (value.is_string()) return value.get<std::string>();
    // The -1 keeps the text on one line. The replace handler puts U+FFFD in place of invalid
    // UTF-8, where the default handler would throw.
    return value.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

}  // namespace

void PellSDKHWListener::OnActionSuccess(std::shared_ptr<pellsdk::PellSDKActionBean> actionBean) {
    ShowMessage("[PellSDK HWExt] Ludra收到原生回调：调用OpenActionExt成功",
                actionBean ? actionBean->extData : std::nullopt);
}

void PellSDKHWListener::OnActionFail(std::shared_ptr<pellsdk::PellSDKActionFailBean> bean) {
    ShowMessage("[PellSDK HWExt] Ludra收到原生回调：调用OpenActionExt失败", ObjectToJson(bean));
}

// The result is shown before it is routed, so one that is dropped later still leaves a trace.
void PellSDKHWListener::OnDispatchResult(std::shared_ptr<pellsdk::PellSDKDispatchBean> dispatchBean) {
    ShowMessage("[PellSDK HWExt] Ludra收到原生回调：disapatchAsync接口回调", ObjectToJson(dispatchBean));
    // An empty or null callback text carries no result to route.
    if (dispatchBean) RouteDispatchResult(*dispatchBean);
}

void PellSDKHWListener::RouteDispatchResult(const pellsdk::PellSDKDispatchBean& result) {
    // Without a name there is nothing to choose a callback by.
    if (!result.apiName) return;
    const std::string& apiName = *result.apiName;
    // Only 1 is success; any other status takes the failure path.
    const bool success = result.statusCode == 1;
    const Text& returnData = result.returnData;

    // Reads the failure record first, so that an unreadable one drops the result and
    // an error raised by the callback itself still reaches the caller.
    const auto fail = [&](void (PellSDKHWListener::*callback)(std::shared_ptr<PellSDKFailBean>)) {
        std::shared_ptr<PellSDKFailBean> bean;
        try {
            bean = engine::json::ReadRecord<PellSDKFailBean>(returnData.value_or(""));
        } catch (const ParseError&) {
            return;
        }
        (this->*callback)(std::move(bean));
    };

    // These three names come before the table because their answers do not fit its pattern of
    // returnData passed on as text with a failure callback.
    if (apiName == HWDispatchApi::GET_IN_APP_SKU_DETAIL) {
        if (success)
            DeliverSkuDetails(returnData);
        else
            fail(&PellSDKHWListener::OnGetInAppSkuDetailFail);
        return;
    }
    if (apiName == HWDispatchApi::SET_LOCAL_LANGUAGE) {
        // Completed either way; the native SDK tells the outcome in returnData.
        OnSetSDKLanguageComplete(returnData);
        return;
    }
    if (apiName == HWDispatchApi::SET_GET_BUTTON_LIST_CALLBACK) {
        // A failed update calls nothing, so the game keeps whatever list it was last given.
        if (success) DeliverButtonList(returnData);
        return;
    }
    // A name that is not in the table falls out of the loop and is ignored.
    for (const TextRoute& route : kTextRoutes) {
        if (apiName != route.apiName) continue;
        if (!success) {
            fail(route.failure);
            return;
        }
        if (route.notice) ShowMessage(route.notice, returnData);
        (this->*route.success)(returnData);
        return;
    }
}

// All or nothing: the products are gathered first, and one unreadable entry drops the whole answer
// instead of delivering part of it.
void PellSDKHWListener::DeliverSkuDetails(const Text& returnData) {
    auto products = std::make_shared<SkuDetailMap>();
    try {
        auto members = ObjectMembers(returnData);
        if (!members) return;
        // Each member's name becomes the product id of its pair: {"p1":{...},"p2":{...}} gives p1
        // and then p2, in the order of the text.
        for (auto& [productId, value] : *members)
            products->emplace_back(productId, engine::json::ReadRecord<PellSDKHWSkuDetailBean>(ValueText(value)));
    } catch (const ParseError&) {
        return;
    }
    // Called outside the try, so that a ParseError raised in the game's callback is not taken for
    // an unreadable answer.
    OnGetInAppSkuDetailSuccess(std::move(products));
}

void PellSDKHWListener::DeliverButtonList(const Text& returnData) {
    std::shared_ptr<InGameButtonList> buttons;
    try {
        auto members = ObjectMembers(returnData);
        if (!members) return;
        // Points into members, so it may be used only while members is alive, that is, within this
        // try block.
        const OrderedJson* list = nullptr;
        for (const auto& [name, value] : *members)
            if (name == "list") list = &value;
        // An object without a "list" member is not reported as an empty list; no callback runs.
        if (!list) return;
        buttons = engine::json::ReadList<std::shared_ptr<PellSDKHWInGameButtonBean>>(ValueText(*list));
    } catch (const ParseError&) {
        return;
    }
    // Outside the try for the same reason as in DeliverSkuDetails.
    OnInGameButtonInfoUpdate(std::move(buttons));
}

}  // namespace pellsdkHWExt
