#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/Text.h"
#include "sdk/Android/Bean/PellSDKFailBean.h"
#include "sdk/Android/HWExt/Bean/PellSDKHWInGameButtonBean.h"
#include "sdk/Android/HWExt/Bean/PellSDKHWSkuDetailBean.h"
#include "sdk/Android/PellSDKListener.h"

namespace pellsdkHWExt {

// Store products by product id, in the order the native SDK listed them.
using SkuDetailMap = std::vector<std::pair<std::string, std::shared_ptr<PellSDKHWSkuDetailBean>>>;
using InGameButtonList = std::vector<std::shared_ptr<PellSDKHWInGameButtonBean>>;

// The listener base of games that use the overseas extension. It reports action
// results as notices and turns each asynchronous dispatch result into the typed
// callback of its api name: statusCode 1 is a success, anything else a failure whose
// returnData is read as a failure record. A returnData that cannot be read in the
// form its api name asks for is dropped without a callback. Every notice goes
// through ShowMessage, which the game's subclass implements with the other callbacks.
class PellSDKHWListener : public pellsdk::PellSDKListener {
public:
    void OnActionSuccess(std::shared_ptr<pellsdk::PellSDKActionBean> actionBean) override;
    void OnActionFail(std::shared_ptr<pellsdk::PellSDKActionFailBean> bean) override;
    void OnDispatchResult(std::shared_ptr<pellsdk::PellSDKDispatchBean> dispatchBean) override;

    virtual void OnGetInAppSkuDetailSuccess(std::shared_ptr<SkuDetailMap> skuInfoDict) = 0;
    virtual void OnGetInAppSkuDetailFail(std::shared_ptr<pellsdk::PellSDKFailBean> bean) = 0;
    virtual void OnBindAccountSuccess(const engine::json::Text& infoJson) = 0;
    virtual void OnBindAccountFail(std::shared_ptr<pellsdk::PellSDKFailBean> bean) = 0;
    virtual void OnGetFBInGameFriendsSuccess(const engine::json::Text& infoJson) = 0;
    virtual void OnGetFBInGameFriendsFail(std::shared_ptr<pellsdk::PellSDKFailBean> bean) = 0;
    virtual void OnInviteFBFriendsSuccess(const engine::json::Text& infoJson) = 0;
    virtual void OnInviteFBFriendsFail(std::shared_ptr<pellsdk::PellSDKFailBean> bean) = 0;
    virtual void OnGetAdChannelDataSuccess(const engine::json::Text& infoJson) = 0;
    virtual void OnGetAdChannelDataFail(std::shared_ptr<pellsdk::PellSDKFailBean> bean) = 0;
    virtual void OnSetSDKLanguageComplete(const engine::json::Text& infoJson) = 0;
    // The list is null when the "list" member holds null or an empty text.
    virtual void OnInGameButtonInfoUpdate(std::shared_ptr<InGameButtonList> gameButtonBeans) = 0;
    virtual void OnBindPlatformSuccess(const engine::json::Text& infoJson) = 0;
    virtual void OnBindPlatformFail(std::shared_ptr<pellsdk::PellSDKFailBean> bean) = 0;
    virtual void OnLoginPlatformSuccess(const engine::json::Text& infoJson) = 0;
    virtual void OnLoginPlatformFail(std::shared_ptr<pellsdk::PellSDKFailBean> bean) = 0;
    virtual void OnGetFCMTokenSuccess(const engine::json::Text& infoJson) = 0;
    virtual void OnGetFCMTokenFail(std::shared_ptr<pellsdk::PellSDKFailBean> bean) = 0;
    virtual void OnChangeAppIconSuccess(const engine::json::Text& infoJson) = 0;
    virtual void OnChangeAppIconFail(std::shared_ptr<pellsdk::PellSDKFailBean> bean) = 0;
    virtual void OnLogoutWithTypeSuccess(const engine::json::Text& infoJson) = 0;
    virtual void OnLogoutWithTypeFail(std::shared_ptr<pellsdk::PellSDKFailBean> bean) = 0;
    // Every notice of this class: its text and a JSON text that goes with it.
    virtual void ShowMessage(const std::string& message, const engine::json::Text& json) = 0;

    // The record's fields as indented JSON after a line break; "" for no record.
    template <engine::json::Record R>
    static std::string ObjectToJson(const std::shared_ptr<R>& obj) {
        if (!obj) return std::string();
        const std::string json = engine::json::ToIndentedJson(*obj);
        return json.empty() ? std::string() : "\n" + json;
    }

protected:
    PellSDKHWListener() = default;

private:
    void RouteDispatchResult(const pellsdk::PellSDKDispatchBean& result);
    void DeliverSkuDetails(const engine::json::Text& returnData);
    void DeliverButtonList(const engine::json::Text& returnData);
};

}  // namespace pellsdkHWExt
