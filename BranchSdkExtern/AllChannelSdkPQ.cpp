/*
 * Runs the publisher SDK's session from setup to exit and turns its results into messages for the
 * game. _PreInitSDK creates the listener and starts the native Init; _InitSDK opens the login.
 * Login, SwitchAccount, Logout and ExitGame are only requested here, and a separate success method
 * handles each result, in most cases by sending a ChannelMessage to "BridgeReceiveSDK". The ids
 * read by PQLoadConfig stay in Fields() and go out with the login data, so they must be loaded
 * before PQLoginSDKSuccess runs.
 */
#include <nlohmann/json.hpp>

#include "BranchSdkExtern/AllChannelSdk.h"
#include "BranchSdkExtern/AllChannelSdkEventHandle.h"
#include "BranchSdkExtern/ChannelMessage.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Device.h"
#include "sdk/Android/Bean/PellSDKFailBean.h"
#include "sdk/Android/Bean/PellSDKLoginBean.h"
#include "sdk/Android/Info/PellSDKExitInfo.h"
#include "sdk/Android/Info/PellSDKInitInfo.h"
#include "sdk/Android/Info/PellSDKLoginInfo.h"
#include "sdk/Android/Info/PellSDKLogoutInfo.h"
#include "sdk/Android/Info/PellSDKSwitchAccountInfo.h"
#include "sdk/Android/PellSDK.h"

// The publisher SDK channel: listener, initialisation, app configuration, login,
// account switch, logout, exit and the failure log.

namespace BranchSdkExtern {
namespace {

// A configuration member as text: a string's characters, a number's digits, null (or
// no member at all) the empty text; any other value its JSON text.
std::string ConfigText(const nlohmann::json& config, const char* member) {
    const auto it = config.find(member);
    if (it == config.end() || it->is_null()) return "";
    // Has to come before dump(), which would keep the JSON quotes: the string "A7" gives A7 here,
    // while the number 12 falls through to dump() and gives 12.
    if (it->is_string()) return it->get<std::string>();
    return it->dump();
}

}  // namespace

void AllChannelSdk::_PreInitSDK(ChannelCallback initEvent) { PQInitSDK(std::move(initEvent)); }

void AllChannelSdk::PQInitSDK(ChannelCallback initSDKEvent) {
    // The listener goes first, so that its scene object is registered before Init can report
    // anything to it.
    InitEventListener();
    Log("=====InitPQSDK=====");
    auto info = std::make_shared<pellsdk::PellSDKInitInfo>();
    info->appId = Fields().appId;
    pellsdk::PellSDK::GetInstance().Init(info);
    // An empty callback, which ChannelArgReader::Callback gives for an absent argument, is not
    // queued.
    if (initSDKEvent) Fields().InitSDKEvent.push_back(std::move(initSDKEvent));
}

void AllChannelSdk::InitEventListener() {
    Log("=====InitEventListener=====");
    // Makes a repeated initialisation reuse the listener: no second "PqAdObj" is created while
    // _eventHandle() still returns one.
    if (_eventHandle()) return;
    auto& object = engine::SceneObject::Create("PqAdObj");
    auto& handle = object.AddComponent<EventHandle>();
    auto& f = Fields();
    f._eventHandle = &handle;
    f.eventHandleObject = object.WeakRef();
    handle.Init();
    object.KeepAcrossSceneLoads();
}

void AllChannelSdk::PQLoadConfig() {
    const Text text = pellsdk::PellSDK::GetInstance().GetAppConfig();
    Log("=====LOADPQCONFIG=====," + text.value_or(""));
    // With exceptions off, a malformed text comes back as a discarded value; an absent text is
    // parsed as empty and ends the same way.
    const auto config = nlohmann::json::parse(text.value_or(""), nullptr, false);
    if (config.is_discarded() || !config.is_object()) {
        // The launcher waits for the initialisation callbacks, so they still run.
        LogError("[AllChannelSdk] PQLoadConfig: the app configuration is not a JSON object; keeping gameId \"" +
                 Fields().gameId + "\", cGameId \"" + Fields().cGameId + "\"");
        return;
    }
    auto& f = Fields();
    // From here a missing member overwrites the old id with the empty text, whereas the failed
    // parse above keeps the old ids.
    f.gameId = ConfigText(config, "gameId");
    f.cGameId = ConfigText(config, "cGameId");
    f.partnerId = ConfigText(config, "partnerId");
    Log("读取配置：gameid:" + f.gameId + "--c:cGameId" + f.cGameId);
}

void AllChannelSdk::_InitSDK() { PQLoginSDK(); }

void AllChannelSdk::PQLoginSDK() {
    Log("=====LoginPQSDK=====");
    pellsdk::PellSDK::GetInstance().Login(std::make_shared<pellsdk::PellSDKLoginInfo>());
}

void AllChannelSdk::PQLoginSDKSuccess(const pellsdk::PellSDKLoginBean& loginBean) {
    const auto& f = Fields();
    // The order of the values is the message's layout: partnerId fills positions 4 and 7, gameId 5
    // and cGameId 6.
    SendMessageToAllSDK("BridgeReceiveSDK",
                        ChannelMessage::Make(ResultCode::LoginData,
                                             {loginBean.token, loginBean.puid, loginBean.uid, loginBean.uname,
                                              f.partnerId, f.gameId, f.cGameId, f.partnerId}));
    SendMessageToAllSDK("BridgeReceiveSDK", ChannelMessage::Make(ResultCode::LoginDone, {""}));
    // Stands last, since it can raise ParseError on a bad platform text; both login messages are
    // out by then.
    InitAdSdk();
}

void AllChannelSdk::PQSwitchAccount() {
    pellsdk::PellSDK::GetInstance().SwitchAccount(std::make_shared<pellsdk::PellSDKSwitchAccountInfo>());
}

void AllChannelSdk::PQSwitchAccountSuccess() {
    SendMessageToAllSDK("BridgeReceiveSDK", ChannelMessage::Make(ResultCode::AccountSwitched));
}

void AllChannelSdk::PQLogout() {
    pellsdk::PellSDK::GetInstance().Logout(std::make_shared<pellsdk::PellSDKLogoutInfo>());
}

void AllChannelSdk::PQLogoutSuccess() {
    SendMessageToAllSDK("BridgeReceiveSDK", ChannelMessage::Make(ResultCode::LoggedOut));
}

void AllChannelSdk::PQExitGame() {
    pellsdk::PellSDK::GetInstance().ExitGame(std::make_shared<pellsdk::PellSDKExitInfo>());
}

// The application quits here and not in PQExitGame, which merely asks the SDK to exit.
void AllChannelSdk::PQExitSuccess() { engine::Device::Instance().Quit(); }

void AllChannelSdk::PQSDKErr(const pellsdk::PellSDKFailBean& bean) {
    Log("errCode:" + bean.code.value_or("") + "msg:" + bean.msg.value_or(""));
}

void AllChannelSdk::PQChooseAppImage() {
    Log("PQSDK  选择图片上传");
    CallActivity("chooseImageFromAlbum", {}, false);
}

}  // namespace BranchSdkExtern
