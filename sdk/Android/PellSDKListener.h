#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "sdk/Android/Bean/PellSDKActionBean.h"
#include "sdk/Android/Bean/PellSDKActionFailBean.h"
#include "sdk/Android/Bean/PellSDKAdCachedBean.h"
#include "sdk/Android/Bean/PellSDKAdCompleteBean.h"
#include "sdk/Android/Bean/PellSDKAdInitBean.h"
#include "sdk/Android/Bean/PellSDKAdShowBean.h"
#include "sdk/Android/Bean/PellSDKDispatchBean.h"
#include "sdk/Android/Bean/PellSDKExitBean.h"
#include "sdk/Android/Bean/PellSDKFailBean.h"
#include "sdk/Android/Bean/PellSDKInitBean.h"
#include "sdk/Android/Bean/PellSDKLoginBean.h"
#include "sdk/Android/Bean/PellSDKPayBean.h"
#include "sdk/Android/Bean/PellSDKShareBean.h"

namespace pellsdk {

// Receives the native SDK's callbacks. The native side calls the entry methods by
// name through send-message on the scene object registered with PellSDK::SetListener,
// each with one JSON text; an entry reads its result record and calls the callback.
// A text that cannot be read raises engine::json::ParseError out of the entry, which
// ends that one delivery without a callback. An empty, blank or null text gives a
// null record.
class PellSDKListener : public engine::Behaviour {
public:
    virtual void OnInitSuccess(std::shared_ptr<PellSDKInitBean> initBean) = 0;
    virtual void OnInitFail(std::shared_ptr<PellSDKFailBean> bean) = 0;
    virtual void OnLoginSuccess(std::shared_ptr<PellSDKLoginBean> bean) = 0;
    virtual void OnLoginFail(std::shared_ptr<PellSDKFailBean> bean) = 0;
    virtual void OnChangeAccountSuccess(std::shared_ptr<PellSDKLoginBean> bean) = 0;
    virtual void OnChangeAccountFail(std::shared_ptr<PellSDKFailBean> bean) = 0;
    virtual void OnPaySuccess(std::shared_ptr<PellSDKPayBean> bean) = 0;
    virtual void OnPayFail(std::shared_ptr<PellSDKFailBean> bean) = 0;
    virtual void OnShareSuccess(std::shared_ptr<PellSDKShareBean> shareBean) = 0;
    virtual void OnShareFail(std::shared_ptr<PellSDKFailBean> bean) = 0;
    virtual void OnShareCancel() = 0;
    virtual void OnLogoutSuccess(std::shared_ptr<PellSDKLoginBean> logoutBean) = 0;
    virtual void OnLogoutFail(std::shared_ptr<PellSDKFailBean> bean) = 0;
    virtual void OnExitSuccess(std::shared_ptr<PellSDKExitBean> exitBean) = 0;
    virtual void OnActionSuccess(std::shared_ptr<PellSDKActionBean> actionBean) = 0;
    virtual void OnActionFail(std::shared_ptr<PellSDKActionFailBean> bean) = 0;
    virtual void OnDispatchResult(std::shared_ptr<PellSDKDispatchBean> dispatchBean) = 0;
    virtual void OnAdInitSuccess(std::shared_ptr<PellSDKAdInitBean> bean) = 0;
    virtual void OnAdInitFail(std::shared_ptr<PellSDKFailBean> bean) = 0;
    virtual void OnAdCached(std::shared_ptr<PellSDKAdCachedBean> bean) = 0;
    virtual void OnAdPreloadFail(std::shared_ptr<PellSDKFailBean> bean) = 0;
    virtual void OnAdShow(std::shared_ptr<PellSDKAdShowBean> bean) = 0;
    virtual void OnAdComplete(std::shared_ptr<PellSDKAdCompleteBean> bean) = 0;
    virtual void OnAdShowFail(std::shared_ptr<PellSDKFailBean> bean) = 0;

    // Entry methods, named as the native SDK calls them.
    void CallInitSuccess(const std::string& json);
    void CallInitFail(const std::string& json);
    void CallLoginSuccess(const std::string& json);
    void CallLoginFail(const std::string& json);
    void CallChangeAccountSuccess(const std::string& json);
    void CallChangeAccountFail(const std::string& json);
    void CallPaySuccess(const std::string& json);
    void CallPayFail(const std::string& json);
    void CallShareSuccess(const std::string& json);
    void CallShareFail(const std::string& json);
    void CallShareCancel(const std::string& json);
    void CallLogoutSuccess(const std::string& json);
    void CallLogoutFail(const std::string& json);
    void CallExitSuccess(const std::string& json);
    void CallActionSuccess(const std::string& json);
    void CallActionFail(const std::string& json);
    void CallDispatchResult(const std::string& json);
    void CallAdInitSuccess(const std::string& json);
    void CallAdInitFail(const std::string& json);
    void CallAdCached(const std::string& json);
    void CallAdPreloadFail(const std::string& json);
    void CallAdShow(const std::string& json);
    void CallAdComplete(const std::string& json);
    void CallAdShowFail(const std::string& json);

protected:
    // Registers the entry methods as send-message handlers of this behaviour.
    PellSDKListener();

private:
    static std::shared_ptr<PellSDKFailBean> JsonToErrorInfo(const std::string& json);
};

}  // namespace pellsdk
