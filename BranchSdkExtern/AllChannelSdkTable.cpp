/*
 * Maps the operation names of channel requests to the functions that carry them out. Each entry is
 * a small lambda that takes what it needs from a ChannelArgReader and calls the operation. What an
 * entry accepts follows from the reader method it picks: Any, Int, Long and Flag demand an
 * element, while Text, Map, TextList, Bytes, Callback and SceneObject let an absent one through. A
 * name need not match its function: InitSDK starts the login, and ChooseWechatImage runs
 * PQChooseAppImage.
 */
#include "BranchSdkExtern/AllChannelSdk.h"
#include "BranchSdkExtern/ChannelArgReader.h"

// The operation names of CallChannelMethod. Each entry takes its arguments in position
// order into locals before it runs the operation, so that the first faulty position
// raises and nothing runs.

namespace BranchSdkExtern {

// Returns a reference to one table, shared by all callers and valid until the program ends. The
// std::less<> comparison lets find take a string_view or a literal without building a std::string.
const std::map<std::string, AllChannelSdk::Operation, std::less<>>& AllChannelSdk::OperationTable() {
    using A = const ChannelArgReader&;
    // Built at the first call, once even when threads race for it, and constant afterwards. The
    // names must differ: of two equal keys a std::map keeps one and drops the other without a
    // sign. The lambdas capture nothing, so what they call must need no object. Entries without
    // arguments do not touch the reader, so they run even for a request that has no argument
    // array.
    static const std::map<std::string, Operation, std::less<>> table{
        {"AddCompontInputOverrite", [](A a) { _AddCompontInputOverrite(a.SceneObject(0)); }},
        {"AnalyticsTimeEvent",
         [](A a) {
             // The locals fix the order of the checks, since C++ does not set the order in which
             // the arguments of a call are evaluated. With positions 0 and 2 both absent, the
             // error names 0.
             const auto timeEvent = a.Any(0);
             const auto track = a.Any(1);
             const auto trackFirst = a.Any(2);
             _AnalyticsTimeEvent(timeEvent, track, trackFirst);
         }},
        {"AnalyticsTrack",
         [](A a) {
             const auto event_name = a.Any(0);
             const auto parameter = a.Any(1);
             _AnalyticsTrack(event_name, parameter);
         }},
        {"AnalyticsTrackFirst",
         [](A a) {
             const auto register_ = a.Any(0);
             const auto channel = a.Any(1);
             _AnalyticsTrackFirst(register_, channel);
         }},
        {"AppendUserProperties", [](A a) { _AppendUserProperties(a.Text(0)); }},
        {"CheckReward", [](A) { CheckReward(); }},
        {"ChooseWechatImage", [](A) { PQChooseAppImage(); }},
        {"ClearCache", [](A) { _ClearCache(); }},
        {"DeleteUrlCacheHW", [](A a) { _DeleteUrlCacheHW(a.Text(0)); }},
        {"GetLocalIPAddress", [](A) { _GetLocalIPAddress(); }},
        {"GetSystemClipboardData", [](A) { _GetSystemClipboardData(); }},
        {"GoogleOmbrelPlayFlow", [](A) { GoogleOmbrelPlayFlow(); }},
        {"GravityEngine",
         [](A a) {
             const auto access_token = a.Any(0);
             // Int takes no other kind: the text "1" raises ChannelTypeError here, whereas Any at
             // position 0 accepts it.
             const auto debug = a.Int(1);
             _GravityEngine(access_token, debug);
         }},
        {"HideCustomAd", [](A a) { _HideCustomAd(a.Any(0)); }},
        {"HideKeyboard", [](A) { _HideKeyboard(); }},
        {"HideOmbrelFloatBall", [](A) { HideOmbrelFloatBall(); }},
        {"InRegister", [](A) { _InRegister(); }},
        {"IncentiveVideo",
         [](A a) {
             const auto adUnitId = a.Any(0);
             const auto adType = a.Int(1);
             const auto senceId = a.Any(2);
             _IncentiveVideo(adUnitId, adType, senceId);
         }},
        {"InitCustomAds",
         [](A a) {
             const auto adTag = a.Any(0);
             const auto adId = a.Any(1);
             const auto validTimes = a.Int(2);
             const auto top = a.Int(3);
             const auto left = a.Int(4);
             _InitCustomAds(adTag, adId, validTimes, top, left);
         }},
        {"InitSDK", [](A) { _InitSDK(); }},
        {"Initialization_sdk",
         [](A a) {
             const auto channel_id = a.Any(0);
             const auto game_id = a.Any(1);
             const auto app_id = a.Any(2);
             const auto os = a.Any(3);
             const auto device_no = a.Any(4);
             const auto wx_appid = a.Any(5);
             // Position 6 is the last one read, so the array needs at least seven elements; an
             // eighth would not be looked at.
             const auto ad_id = a.Any(6);
             _InitializationSDK(channel_id, game_id, app_id, os, device_no, wx_appid, ad_id);
         }},
        {"LogEvent",
         [](A a) {
             // An absent name or value reaches LogEventX as std::nullopt; it is not turned into
             // the empty text.
             const auto eventName = a.Text(0);
             const auto eventValue = a.Text(1);
             LogEventX(eventName, eventValue);
         }},
        {"ObOmbrelWebSurvey", [](A) { ObOmbrelWebSurvey(); }},
        {"OpenActionExt",
         [](A a) {
             const auto actionType = a.Int(0);
             const auto data = a.Text(1);
             PQActionSupport(actionType, data);
         }},
        {"OpenPQPersonADSetting", [](A) { OpenPQPersonADSetting(); }},
        {"PQExitGame", [](A) { PQExitGame(); }},
        {"PQLogoutSuccess", [](A) { PQLoginSDK(); }},
        {"PQSwitchAccount", [](A) { PQSwitchAccount(); }},
        {"PlayPQSDKAD",
         [](A a) {
             // Must be present, unlike the scene id, which may be absent and is then passed on
             // that way.
             const auto serverId = a.Int(0);
             const auto sceneId = a.Text(1);
             PlayPQSDKAD(serverId, sceneId);
         }},
        {"PlayVideoAd", [](A a) { PlayVideoAd(a.Text(0)); }},
        {"PreInitSDK", [](A a) { _PreInitSDK(a.Callback(0)); }},
        {"QueryAvailableMethod", [](A) { _QueryAvailableMethod(); }},
        {"QuerySkusALL", [](A a) { QuerySkusALL(a.Text(0)); }},
        {"QuerySkusOne", [](A a) { QuerySkusOne(a.Text(0)); }},
        {"QuitGame", [](A) { _QuitGame(); }},
        {"RandomShare",
         [](A a) {
             const auto shareTag = a.Any(0);
             const auto page = a.Any(1);
             const auto query = a.Any(2);
             // An Int and not a Flag, so a caller that sends a Flag gets a ChannelTypeError.
             const auto showFailTip = a.Int(3);
             _RandomShare(shareTag, page, query, showFailTip);
         }},
        {"ReportPQAdEvent",
         [](A a) {
             const auto serverId = a.Int(0);
             const auto sceneId = a.Text(1);
             ReportPQAdEvent(serverId, sceneId);
         }},
        {"ReqBind", [](A) { ReqBind(); }},
        {"ReqBindFaceBook", [](A) { ReqBindFaceBook(); }},
        {"ReqLogin", [](A a) { ReqLogin(a.Text(0)); }},
        {"ReqQuit", [](A) { ReqQuit(); }},
        {"RequestPayment",
         [](A a) {
             const auto message = a.Any(0);
             // Bytes gives nullptr for an absent element, and the refusal is left to
             // _RequestPayment. That method counts the order's fields first, so a short order with
             // absent bytes raises ChannelIndexError, not ChannelNullError.
             const auto product_id = a.Bytes(1);
             const auto role_id = a.Bytes(2);
             // The shared_ptr locals keep the arrays alive while the raw pointers are in use.
             _RequestPayment(message, product_id.get(), role_id.get());
         }},
        {"Restart", [](A) { _Restart(); }},
        {"RewardedVideoInit", [](A) { RewardedVideoInit(); }},
        {"SendOmbrelGameEvent",
         [](A a) {
             const auto evt_name = a.Text(0);
             // Logged between the two reads, so the event name is on record even when position 1
             // then raises. An absent name is logged as empty but passed on as absent.
             Log("[AllChannelSdk] SendOmbrelGameEvent :" + evt_name.value_or(""));
             const auto evt_map = a.Map(1);
             SendOmbrelGameEvent(evt_name, evt_map.get());
         }},
        {"SendOmbrelHotUpdateEndEvent", [](A) { SendOmbrelHotUpdateEndEvent(); }},
        {"SendOmbrelHotUpdateStartEvent", [](A) { SendOmbrelHotUpdateStartEvent(); }},
        {"SendPQRoleEvent",
         [](A a) {
             const auto dataType = a.Int(0);
             // An absent list passes here and raises ChannelNullError in PQReportRoleInfo, which
             // also judges the list's length and its items.
             const auto parms = a.TextList(1);
             PQReportRoleInfo(dataType, parms.get());
         }},
        {"SetDefaultProperties", [](A a) { _SetDefaultProperties(a.Text(0)); }},
        {"SetDynamicProperties", [](A a) { _SetDynamicProperties(a.Text(0)); }},
        {"SetKeepScreenOn", [](A) { _SetKeepScreenOn(); }},
        {"SetPlayerPrefs",
         [](A a) {
             const auto key = a.Text(0);
             const auto val = a.Text(1);
             _SetPlayerPrefs(key, val);
         }},
        {"SetPortrait", [](A) { _SetPortrait(); }},
        {"SetSystemClipboardData", [](A a) { _SetSystemClipboardData(a.Text(0)); }},
        {"SetUserFirstProperties", [](A a) { _SetUserFirstProperties(a.Text(0)); }},
        {"SetUserProperties", [](A a) { _SetUserProperties(a.Text(0)); }},
        {"ShareAppMessage",
         [](A a) {
             const auto title = a.Text(0);
             const auto imageUrl = a.Text(1);
             const auto query = a.Text(2);
             _ShareAppMessage(title, imageUrl, query);
         }},
        {"ShareOmbrelFB", [](A a) { ShareOmbrelFB(a.Text(0)); }},
        {"ShareOmbrelLine",
         [](A a) {
             const auto content1 = a.Text(0);
             const auto content2 = a.Text(1);
             const auto content3 = a.Text(2);
             ShareOmbrelLine(content1, content2, content3);
         }},
        {"ShowCADPATip", [](A) { ShowCADPATipX(); }},
        {"ShowKeyboard",
         [](A a) {
             const auto defaultValue = a.Text(0);
             const auto maxLength = a.Int(1);
             // Wants the kind Flag: an Int 1 is refused.
             const auto multiple = a.Flag(2);
             _ShowKeyboard(defaultValue, maxLength, multiple);
         }},
        {"ShowOmbrelFloatBall", [](A) { ShowOmbrelFloatBall(); }},
        {"Submit",
         [](A a) {
             const auto dataType = a.Int(0);
             const auto roleid = a.Text(1);
             const auto rolename = a.Text(2);
             const auto rolelv = a.Text(3);
             const auto serverid = a.Text(4);
             const auto serverName = a.Text(5);
             // There is no widening from Int: even a small value such as 5 has to arrive with the
             // kind Long, or ChannelTypeError is raised and nothing is submitted.
             const auto createtime = a.Long(6);
             const auto lvuptime = a.Long(7);
             const auto moneynum = a.Int(8);
             const auto viplevel = a.Text(9);
             Submit(dataType, roleid, rolename, rolelv, serverid, serverName, createtime, lvuptime, moneynum,
                    viplevel);
         }},
        {"UniqAppendUserProperties", [](A a) { _UniqAppendUserProperties(a.Text(0)); }},
        {"UploadCharacterInfo",
         [](A a) {
             // Any turns the element into text, so an id may come as a Text or as an Int, but it
             // may not be absent.
             const auto characterId = a.Any(0);
             const auto characterName = a.Any(1);
             const auto serverId = a.Any(2);
             const auto serverName = a.Any(3);
             _UploadCharacterInfo(characterId, characterName, serverId, serverName);
         }},
        {"VMCreateVideo", [](A) {}},
        {"VibrateLong", [](A) { _VibrateLong(); }},
        {"VibrateShort", [](A) { _VibrateShort(); }},
    };
    return table;
}

}  // namespace BranchSdkExtern
