/*
 * Gives the SDK tests one listener whose whole history is a list of texts, so a test can compare
 * what arrived, and in what order, with plain strings. Each callback that carries a record passes
 * its own name and the record to one private template, which turns them into a single entry.
 * Nothing here clears the list, so entries add up for as long as the listener lives.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "sdk/Android/PellSDKListener.h"

namespace pellsdktest {

// A listener that notes each callback as "OnX <record as compact JSON>" ("null" for
// no record), in the order they came.
class RecordingListener : public pellsdk::PellSDKListener {
public:
    // Public so that a test can read it directly, or clear it between two steps.
    std::vector<std::string> calls;

    void OnInitSuccess(std::shared_ptr<pellsdk::PellSDKInitBean> b) override { Note("OnInitSuccess", b); }
    void OnInitFail(std::shared_ptr<pellsdk::PellSDKFailBean> b) override { Note("OnInitFail", b); }
    void OnLoginSuccess(std::shared_ptr<pellsdk::PellSDKLoginBean> b) override { Note("OnLoginSuccess", b); }
    void OnLoginFail(std::shared_ptr<pellsdk::PellSDKFailBean> b) override { Note("OnLoginFail", b); }
    void OnChangeAccountSuccess(std::shared_ptr<pellsdk::PellSDKLoginBean> b) override {
        Note("OnChangeAccountSuccess", b);
    }
    void OnChangeAccountFail(std::shared_ptr<pellsdk::PellSDKFailBean> b) override { Note("OnChangeAccountFail", b); }
    void OnPaySuccess(std::shared_ptr<pellsdk::PellSDKPayBean> b) override { Note("OnPaySuccess", b); }
    void OnPayFail(std::shared_ptr<pellsdk::PellSDKFailBean> b) override { Note("OnPayFail", b); }
    void OnShareSuccess(std::shared_ptr<pellsdk::PellSDKShareBean> b) override { Note("OnShareSuccess", b); }
    void OnShareFail(std::shared_ptr<pellsdk::PellSDKFailBean> b) override { Note("OnShareFail", b); }
    // This callback has no record, so its entry is the bare name: "OnShareCancel", without the "
    // null" that a callback with an empty record gets.
    void OnShareCancel() override { calls.push_back("OnShareCancel"); }
    void OnLogoutSuccess(std::shared_ptr<pellsdk::PellSDKLoginBean> b) override { Note("OnLogoutSuccess", b); }
    void OnLogoutFail(std::shared_ptr<pellsdk::PellSDKFailBean> b) override { Note("OnLogoutFail", b); }
    void OnExitSuccess(std::shared_ptr<pellsdk::PellSDKExitBean> b) override { Note("OnExitSuccess", b); }
    void OnActionSuccess(std::shared_ptr<pellsdk::PellSDKActionBean> b) override { Note("OnActionSuccess", b); }
    void OnActionFail(std::shared_ptr<pellsdk::PellSDKActionFailBean> b) override { Note("OnActionFail", b); }
    void OnDispatchResult(std::shared_ptr<pellsdk::PellSDKDispatchBean> b) override { Note("OnDispatchResult", b); }
    void OnAdInitSuccess(std::shared_ptr<pellsdk::PellSDKAdInitBean> b) override { Note("OnAdInitSuccess", b); }
    void OnAdInitFail(std::shared_ptr<pellsdk::PellSDKFailBean> b) override { Note("OnAdInitFail", b); }
    void OnAdCached(std::shared_ptr<pellsdk::PellSDKAdCachedBean> b) override { Note("OnAdCached", b); }
    void OnAdPreloadFail(std::shared_ptr<pellsdk::PellSDKFailBean> b) override { Note("OnAdPreloadFail", b); }
    void OnAdShow(std::shared_ptr<pellsdk::PellSDKAdShowBean> b) override { Note("OnAdShow", b); }
    void OnAdComplete(std::shared_ptr<pellsdk::PellSDKAdCompleteBean> b) override { Note("OnAdComplete", b); }
    void OnAdShowFail(std::shared_ptr<pellsdk::PellSDKFailBean> b) override { Note("OnAdShowFail", b); }

private:
    // A template because the callbacks carry different record types; R is deduced from the pointer
    // passed in.
    template <class R>
    void Note(const char* callback, const std::shared_ptr<R>& record) {
        // The name becomes a std::string first because two C string pointers cannot be joined with
        // +. The record is dereferenced only when there is one, so OnPayFail with an empty pointer
        // is noted as "OnPayFail null".
        calls.push_back(std::string(callback) + " " + (record ? engine::json::ToCompactJson(*record) : "null"));
    }
};

}  // namespace pellsdktest
