#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/json/Json.h"
#include "engine/json/Text.h"
#include "sdk/Android/PellSDKListener.h"

namespace pellsdkdemo_nx {

// A listener for trying the SDK out: each callback becomes one fixed message for the
// user and a detail text, handed to ShowMessage once.
class VMNXLudraPellSDKCallback : public pellsdk::PellSDKListener {
public:
    void OnInitSuccess(std::shared_ptr<pellsdk::PellSDKInitBean> initBean) override;
    void OnInitFail(std::shared_ptr<pellsdk::PellSDKFailBean> bean) override;
    void OnLoginSuccess(std::shared_ptr<pellsdk::PellSDKLoginBean> bean) override;
    void OnLoginFail(std::shared_ptr<pellsdk::PellSDKFailBean> bean) override;
    void OnChangeAccountSuccess(std::shared_ptr<pellsdk::PellSDKLoginBean> bean) override;
    void OnChangeAccountFail(std::shared_ptr<pellsdk::PellSDKFailBean> bean) override;
    void OnPaySuccess(std::shared_ptr<pellsdk::PellSDKPayBean> bean) override;
    void OnPayFail(std::shared_ptr<pellsdk::PellSDKFailBean> bean) override;
    void OnShareSuccess(std::shared_ptr<pellsdk::PellSDKShareBean> bean) override;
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

    // `message` is for the user (one line; two for an advert show failure); `json` is
    // the detail: "", a record's JSON after a line break, a text of the record, or a
    // query's answer, which may be absent.
    virtual void ShowMessage(const std::string& message, const engine::json::Text& json) = 0;

    // The detail text of a record: "" for none, else a line break and its indented JSON.
    template <class R>
    static std::string ObjectToJson(const std::shared_ptr<R>& obj) {
        if (!obj) return "";
        const std::string text = engine::json::ToIndentedJson(*obj);
        return text.empty() ? "" : "\n" + text;
    }

protected:
    VMNXLudraPellSDKCallback() = default;

private:
    // The description of an advert failure code, "" for a code without one.
    static std::string GetAdErrorDescription(int errorCode);
    // The code of an advert failure: a 32-bit decimal integer with an optional sign
    // and white space around it; none when the text is absent or is no such number.
    static std::optional<int> ParseAdErrorCode(const engine::json::Text& code);
};

}  // namespace pellsdkdemo_nx
