/*
 * Turns each callback and notice that a PellSDKHWListener receives into one line of text in a
 * single list, so a test can compare a whole exchange as strings. Most overrides pass their own
 * name and argument to one of two private helpers: one writes a shared record as JSON, the other
 * writes an optional text. The callbacks that carry a collection build their line themselves, and
 * one of them can raise an error on demand instead of noting anything. Apart from that switch, the
 * list is the only state.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "sdk/Android/HWExt/PellSDKHWListener.h"

namespace pellsdktest {

// An overseas listener that notes every notice as "ShowMessage <text> | <json>" and
// every callback as "OnX <argument>", in the order they came. Records are noted as
// compact JSON ("null" for none), texts as they are ("(none)" for an absent text).
class RecordingHWListener : public pellsdkHWExt::PellSDKHWListener {
public:
    using FailBean = std::shared_ptr<pellsdk::PellSDKFailBean>;
    using Text = engine::json::Text;

    // Grows until the test clears it, since nothing here does. Callbacks and notices share this
    // one list, so their relative order can be checked too.
    std::vector<std::string> calls;
    // Makes OnGetInAppSkuDetailSuccess raise this parse error.
    bool failInSkuCallback = false;

    // The common callbacks that the overseas listener leaves to the game.
    void OnInitSuccess(std::shared_ptr<pellsdk::PellSDKInitBean> b) override { Note("OnInitSuccess", b); }
    void OnInitFail(FailBean b) override { Note("OnInitFail", b); }
    void OnLoginSuccess(std::shared_ptr<pellsdk::PellSDKLoginBean> b) override { Note("OnLoginSuccess", b); }
    void OnLoginFail(FailBean b) override { Note("OnLoginFail", b); }
    void OnChangeAccountSuccess(std::shared_ptr<pellsdk::PellSDKLoginBean> b) override {
        Note("OnChangeAccountSuccess", b);
    }
    void OnChangeAccountFail(FailBean b) override { Note("OnChangeAccountFail", b); }
    void OnPaySuccess(std::shared_ptr<pellsdk::PellSDKPayBean> b) override { Note("OnPaySuccess", b); }
    void OnPayFail(FailBean b) override { Note("OnPayFail", b); }
    void OnShareSuccess(std::shared_ptr<pellsdk::PellSDKShareBean> b) override { Note("OnShareSuccess", b); }
    void OnShareFail(FailBean b) override { Note("OnShareFail", b); }
    // Takes no argument, so the line is the bare name with no trailing space or "null".
    void OnShareCancel() override { calls.push_back("OnShareCancel"); }
    void OnLogoutSuccess(std::shared_ptr<pellsdk::PellSDKLoginBean> b) override { Note("OnLogoutSuccess", b); }
    void OnLogoutFail(FailBean b) override { Note("OnLogoutFail", b); }
    void OnExitSuccess(std::shared_ptr<pellsdk::PellSDKExitBean> b) override { Note("OnExitSuccess", b); }
    void OnAdInitSuccess(std::shared_ptr<pellsdk::PellSDKAdInitBean> b) override { Note("OnAdInitSuccess", b); }
    void OnAdInitFail(FailBean b) override { Note("OnAdInitFail", b); }
    void OnAdCached(std::shared_ptr<pellsdk::PellSDKAdCachedBean> b) override { Note("OnAdCached", b); }
    void OnAdPreloadFail(FailBean b) override { Note("OnAdPreloadFail", b); }
    void OnAdShow(std::shared_ptr<pellsdk::PellSDKAdShowBean> b) override { Note("OnAdShow", b); }
    void OnAdComplete(std::shared_ptr<pellsdk::PellSDKAdCompleteBean> b) override { Note("OnAdComplete", b); }
    void OnAdShowFail(FailBean b) override { Note("OnAdShowFail", b); }

    // The overseas callbacks.
    void OnGetInAppSkuDetailSuccess(std::shared_ptr<pellsdkHWExt::SkuDetailMap> skuInfoDict) override {
        // Raised before the line is built, so the failing call leaves no trace in calls. The type
        // is the same one that malformed JSON raises, which lets a test see how an error out of
        // game code is handled where parse errors are expected. The matching fail callback ignores
        // the switch.
        if (failInSkuCallback) throw engine::json::ParseError("raised by the game");
        std::string note = "OnGetInAppSkuDetailSuccess";
        // A null map and an empty map stay distinct: the first gives "OnGetInAppSkuDetailSuccess
        // null", the second the bare name. Otherwise each product adds " id=json", or " id=null"
        // for an entry without a record, in the iteration order of the map.
        if (!skuInfoDict) note += " null";
        else
            for (const auto& [id, product] : *skuInfoDict)
                note += " " + id + "=" + (product ? engine::json::ToCompactJson(*product) : "null");
        // Pushed once after the loop, so a map of three products is still one entry and the size
        // of calls equals the number of callbacks.
        calls.push_back(note);
    }
    void OnGetInAppSkuDetailFail(FailBean b) override { Note("OnGetInAppSkuDetailFail", b); }
    void OnBindAccountSuccess(const Text& t) override { Note("OnBindAccountSuccess", t); }
    void OnBindAccountFail(FailBean b) override { Note("OnBindAccountFail", b); }
    void OnGetFBInGameFriendsSuccess(const Text& t) override { Note("OnGetFBInGameFriendsSuccess", t); }
    void OnGetFBInGameFriendsFail(FailBean b) override { Note("OnGetFBInGameFriendsFail", b); }
    void OnInviteFBFriendsSuccess(const Text& t) override { Note("OnInviteFBFriendsSuccess", t); }
    void OnInviteFBFriendsFail(FailBean b) override { Note("OnInviteFBFriendsFail", b); }
    void OnGetAdChannelDataSuccess(const Text& t) override { Note("OnGetAdChannelDataSuccess", t); }
    void OnGetAdChannelDataFail(FailBean b) override { Note("OnGetAdChannelDataFail", b); }
    void OnSetSDKLanguageComplete(const Text& t) override { Note("OnSetSDKLanguageComplete", t); }
    void OnInGameButtonInfoUpdate(std::shared_ptr<pellsdkHWExt::InGameButtonList> buttons) override {
        // Same scheme as the product callback, but a list has no ids: two buttons, the second
        // null, give the name, the first button's JSON and then "null", parted by spaces.
        std::string note = "OnInGameButtonInfoUpdate";
        if (!buttons) note += " null";
        else
            for (const auto& button : *buttons) note += " " + (button ? engine::json::ToCompactJson(*button) : "null");
        calls.push_back(note);
    }
    void OnBindPlatformSuccess(const Text& t) override { Note("OnBindPlatformSuccess", t); }
    void OnBindPlatformFail(FailBean b) override { Note("OnBindPlatformFail", b); }
    void OnLoginPlatformSuccess(const Text& t) override { Note("OnLoginPlatformSuccess", t); }
    void OnLoginPlatformFail(FailBean b) override { Note("OnLoginPlatformFail", b); }
    void OnGetFCMTokenSuccess(const Text& t) override { Note("OnGetFCMTokenSuccess", t); }
    void OnGetFCMTokenFail(FailBean b) override { Note("OnGetFCMTokenFail", b); }
    void OnChangeAppIconSuccess(const Text& t) override { Note("OnChangeAppIconSuccess", t); }
    void OnChangeAppIconFail(FailBean b) override { Note("OnChangeAppIconFail", b); }
    void OnLogoutWithTypeSuccess(const Text& t) override { Note("OnLogoutWithTypeSuccess", t); }
    void OnLogoutWithTypeFail(FailBean b) override { Note("OnLogoutWithTypeFail", b); }

    // Only the JSON can be absent. An empty JSON text is not the same as an absent one: the line
    // then ends right after "| " instead of showing "(none)".
    void ShowMessage(const std::string& message, const Text& json) override {
        calls.push_back("ShowMessage " + message + " | " + json.value_or("(none)"));
    }

private:
    // R is deduced from the shared pointer, so one body serves all record types. A Text is no
    // shared pointer and therefore picks the overload below.
    template <class R>
    void Note(const char* callback, const std::shared_ptr<R>& record) {
        // The pointer is tested before it is dereferenced, so a callback without a record is still
        // noted.
        calls.push_back(std::string(callback) + " " + (record ? engine::json::ToCompactJson(*record) : "null"));
    }
    void Note(const char* callback, const Text& text) {
        calls.push_back(std::string(callback) + " " + text.value_or("(none)"));
    }
};

}  // namespace pellsdktest
