#include "BranchSdkExtern/AllChannelSdkEventHandle.h"

#include "BranchSdkExtern/ChannelMessage.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "sdk/Android/Info/PellSDKAdPreloadInfo.h"
#include "sdk/Android/PellSDK.h"

namespace BranchSdkExtern {
namespace {

// An entry that read an empty or null text hands over no record; the callback then
// goes on with a record whose fields are absent rather than fail on it.
template <class R>
const R& RecordOrEmpty(std::shared_ptr<R>& record, const char* callback) {
    if (!record) {
        engine::Log::Warning(std::string("[AllChannelSdk] ") + callback +
                             " received no record; its fields are taken as absent");
        record = std::make_shared<R>();
    }
    return *record;
}

}  // namespace

void AllChannelSdk::EventHandle::Init() { pellsdk::PellSDK::GetInstance().SetListener(this); }

void AllChannelSdk::EventHandle::OnInitSuccess(std::shared_ptr<pellsdk::PellSDKInitBean> /*initBean*/) {
    AllChannelSdk::Log("=====InitPQSDKSuccess=====");
    PQLoadConfig();
    // A copy: a callback may ask for another initialisation, which adds to the list.
    const auto callbacks = Fields().InitSDKEvent;
    for (const auto& callback : callbacks) callback();
}

void AllChannelSdk::EventHandle::OnInitFail(std::shared_ptr<pellsdk::PellSDKFailBean> bean) {
    const auto& fail = RecordOrEmpty(bean, "OnInitFail");
    AllChannelSdk::Log("=====InitPQSDKFail=====");
    engine::Device::Instance().Quit();
    PQSDKErr(fail);
}

void AllChannelSdk::EventHandle::OnLoginSuccess(std::shared_ptr<pellsdk::PellSDKLoginBean> loginBean) {
    const auto& login = RecordOrEmpty(loginBean, "OnLoginSuccess");
    AllChannelSdk::Log("=====LoginPQSDKSuccess=====");
    PQLoginSDKSuccess(login);
}

void AllChannelSdk::EventHandle::OnLoginFail(std::shared_ptr<pellsdk::PellSDKFailBean> /*bean*/) {
    AllChannelSdk::Log("=====LoginPQSDKFail=====");
    engine::Device::Instance().Quit();
}

void AllChannelSdk::EventHandle::OnChangeAccountSuccess(
    std::shared_ptr<pellsdk::PellSDKLoginBean> /*changeAccountBean*/) {
    AllChannelSdk::Log("=====ChangeAccountPQSDKSuccess=====");
    PQSwitchAccountSuccess();
}

void AllChannelSdk::EventHandle::OnChangeAccountFail(std::shared_ptr<pellsdk::PellSDKFailBean> bean) {
    const auto& fail = RecordOrEmpty(bean, "OnChangeAccountFail");
    AllChannelSdk::Log("=====ChangeAccountPQSDKFail=====");
    PQSDKErr(fail);
}

void AllChannelSdk::EventHandle::OnPaySuccess(std::shared_ptr<pellsdk::PellSDKPayBean> payBean) {
    const auto& pay = RecordOrEmpty(payBean, "OnPaySuccess");
    AllChannelSdk::Log("=====PayPQSDKSuccess=====");
    PQPaySuccess(pay);
}

void AllChannelSdk::EventHandle::OnPayFail(std::shared_ptr<pellsdk::PellSDKFailBean> bean) {
    const auto& fail = RecordOrEmpty(bean, "OnPayFail");
    AllChannelSdk::Log("=====PayPQSDKFail=====");
    PQSDKErr(fail);
}

void AllChannelSdk::EventHandle::OnShareSuccess(std::shared_ptr<pellsdk::PellSDKShareBean> /*shareBean*/) {
    AllChannelSdk::Log("=====SharePQSDKSuccess=====");
}

void AllChannelSdk::EventHandle::OnShareFail(std::shared_ptr<pellsdk::PellSDKFailBean> bean) {
    const auto& fail = RecordOrEmpty(bean, "OnShareFail");
    AllChannelSdk::Log("=====SharePQSDKFail=====");
    PQSDKErr(fail);
}

void AllChannelSdk::EventHandle::OnShareCancel() { AllChannelSdk::Log("=====SharePQSDKCancel====="); }

void AllChannelSdk::EventHandle::OnLogoutSuccess(std::shared_ptr<pellsdk::PellSDKLoginBean> /*logoutBean*/) {
    AllChannelSdk::Log("=====LogoutPQSDKSuccess=====");
    PQLogoutSuccess();
}

void AllChannelSdk::EventHandle::OnLogoutFail(std::shared_ptr<pellsdk::PellSDKFailBean> bean) {
    const auto& fail = RecordOrEmpty(bean, "OnLogoutFail");
    AllChannelSdk::Log("=====LogoutPQSDKFail=====");
    PQSDKErr(fail);
}

void AllChannelSdk::EventHandle::OnExitSuccess(std::shared_ptr<pellsdk::PellSDKExitBean> /*exitBean*/) {
    AllChannelSdk::Log("=====ExitPQSDKSuccess=====");
    PQExitSuccess();
}

void AllChannelSdk::EventHandle::OnActionSuccess(std::shared_ptr<pellsdk::PellSDKActionBean> /*actionBean*/) {
    AllChannelSdk::Log("=====ActionPQSDKSuccess=====");
}

void AllChannelSdk::EventHandle::OnActionFail(std::shared_ptr<pellsdk::PellSDKActionFailBean> bean) {
    const auto& fail = RecordOrEmpty(bean, "OnActionFail");
    AllChannelSdk::Log("=====ActionPQSDKFail=====");
    PQSDKErr(fail);
}

void AllChannelSdk::EventHandle::OnDispatchResult(std::shared_ptr<pellsdk::PellSDKDispatchBean> /*dispatchBean*/) {
    AllChannelSdk::Log("=====DispatchPQSDKResult=====");
}

void AllChannelSdk::EventHandle::OnAdInitSuccess(std::shared_ptr<pellsdk::PellSDKAdInitBean> /*bean*/) {
    AllChannelSdk::Log("PQSDK 初始化广告Success");
    auto info = std::make_shared<pellsdk::PellSDKAdPreloadInfo>();
    info->adCodeId = Fields().adCodeId;
    info->mediaExtra = "";
    pellsdk::PellSDK::GetInstance().PreloadAd(info);
}

void AllChannelSdk::EventHandle::OnAdInitFail(std::shared_ptr<pellsdk::PellSDKFailBean> bean) {
    const auto& fail = RecordOrEmpty(bean, "OnAdInitFail");
    AllChannelSdk::Log("PQSDK 初始化广告Fail errcode:" + fail.code.value_or("") + " 错误信息：" +
                       fail.msg.value_or(""));
}

void AllChannelSdk::EventHandle::OnAdCached(std::shared_ptr<pellsdk::PellSDKAdCachedBean> /*bean*/) {
    AllChannelSdk::Log("PQSDK 广告缓存成功");
}

void AllChannelSdk::EventHandle::OnAdPreloadFail(std::shared_ptr<pellsdk::PellSDKFailBean> bean) {
    const auto& fail = RecordOrEmpty(bean, "OnAdPreloadFail");
    AllChannelSdk::Log("PQSDK 广告预加载失败，errcode:" + fail.code.value_or("") + " 错误信息：" +
                       fail.msg.value_or(""));
}

void AllChannelSdk::EventHandle::OnAdShow(std::shared_ptr<pellsdk::PellSDKAdShowBean> /*bean*/) {
    AllChannelSdk::Log("PQSDK 广告已显示");
}

void AllChannelSdk::EventHandle::OnAdComplete(std::shared_ptr<pellsdk::PellSDKAdCompleteBean> bean) {
    const auto& complete = RecordOrEmpty(bean, "OnAdComplete");
    Fields().ADRewardState = true;
    AllChannelSdk::Log("PQSDK 广告播放成功，发送奖励");
    Fields().mediaExtra = complete.mediaExtra;
}

// Carries both a failed advert and the closing of a shown one ("-303"), which may
// follow its completion.
void AllChannelSdk::EventHandle::OnAdShowFail(std::shared_ptr<pellsdk::PellSDKFailBean> bean) {
    const auto& fail = RecordOrEmpty(bean, "OnAdShowFail");
    AllChannelSdk::Log("PQSDK 广告播放失败 errcode:" + fail.code.value_or("") + " 错误信息：" +
                       fail.msg.value_or(""));
    auto& f = Fields();
    const bool closed = fail.code == "-303";
    SendMessageToAllSDK("BridgeReceiveSDK",
                        ChannelMessage::Make(ResultCode::RewardedAdResult,
                                             {"1", f.ADRewardState ? "true" : "false", f.mediaExtra.value_or(""),
                                              closed ? "true" : "false"}));
    f.ADRewardState = false;
    f.mediaExtra = "";
}

}  // namespace BranchSdkExtern
