#pragma once
#include <memory>

#include "BranchSdkExtern/AllChannelSdk.h"
#include "sdk/Android/PellSDKListener.h"

namespace BranchSdkExtern {

// The channel's listener for the publisher SDK: the one component on the scene object
// "PqAdObj". A callback that gets no record (its entry read an empty or null text)
// logs a warning and goes on as for a record whose fields are all absent.
class AllChannelSdk::EventHandle : public pellsdk::PellSDKListener {
public:
    EventHandle() = default;

    // Registers this listener's scene object with the native SDK.
    void Init();

    void OnInitSuccess(std::shared_ptr<pellsdk::PellSDKInitBean> initBean) override;
    void OnInitFail(std::shared_ptr<pellsdk::PellSDKFailBean> bean) override;
    void OnLoginSuccess(std::shared_ptr<pellsdk::PellSDKLoginBean> loginBean) override;
    void OnLoginFail(std::shared_ptr<pellsdk::PellSDKFailBean> bean) override;
    void OnChangeAccountSuccess(std::shared_ptr<pellsdk::PellSDKLoginBean> changeAccountBean) override;
    void OnChangeAccountFail(std::shared_ptr<pellsdk::PellSDKFailBean> bean) override;
    void OnPaySuccess(std::shared_ptr<pellsdk::PellSDKPayBean> payBean) override;
    void OnPayFail(std::shared_ptr<pellsdk::PellSDKFailBean> bean) override;
    void OnShareSuccess(std::shared_ptr<pellsdk::PellSDKShareBean> shareBean) override;
    void OnShareFail(std::shared_ptr<pellsdk::PellSDKFailBean> bean) override;
    void OnShareCancel() override;
    void OnLogoutSuccess(std::shared_ptr<pellsdk::PellSDKLoginBean> logoutBean) override;
    void OnLogoutFail(std::shared_ptr<pellsdk::PellSDKFailBean> bean) override;
    void OnExitSuccess(std::shared_ptr<pellsdk::PellSDKExitBean> exitBean) override;
    void OnActionSuccess(std::shared_ptr<pellsdk::PellSDKActionBean> actionBean) override;
    void OnActionFail(std::shared_ptr<pellsdk::PellSDKActionFailBean> bean) override;
    void OnDispatchResult(std::shared_ptr<pellsdk::PellSDKDispatchBean> dispatchBean) override;
    void OnAdInitSuccess(std::shared_ptr<pellsdk::PellSDKAdInitBean> bean) override;
    void OnAdInitFail(std::shared_ptr<pellsdk::PellSDKFailBean> bean) override;
    void OnAdCached(std::shared_ptr<pellsdk::PellSDKAdCachedBean> bean) override;
    void OnAdPreloadFail(std::shared_ptr<pellsdk::PellSDKFailBean> bean) override;
    void OnAdShow(std::shared_ptr<pellsdk::PellSDKAdShowBean> bean) override;
    void OnAdComplete(std::shared_ptr<pellsdk::PellSDKAdCompleteBean> bean) override;
    void OnAdShowFail(std::shared_ptr<pellsdk::PellSDKFailBean> bean) override;
};

}  // namespace BranchSdkExtern
