#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "BranchSdkExtern/ChannelSettings.h"
#include "BranchSdkExtern/ChannelValue.h"
#include "engine/json/Text.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace pellsdk {
struct PellSDKFailBean;
struct PellSDKLoginBean;
struct PellSDKPayBean;
}  // namespace pellsdk

namespace BranchSdkExtern {

class ChannelArgReader;

// The game's single door to the publisher SDK, the app's Android activity and the
// device. An operation is named by text with its arguments by position
// (CallChannelMethod); six typed variants answer queries; outcomes that arrive later
// reach the registered game component as result messages on "BridgeReceiveSDK".
// Everything runs on the main thread. The members are spread over AllChannelSdk.cpp
// (dispatch, typed variants, logs), AllChannelSdkDevice.cpp (device utilities and
// names without effect), AllChannelSdkAPP.cpp (activity calls) and AllChannelSdkPQ*.cpp
// (publisher SDK channel).
class AllChannelSdk {
public:
    AllChannelSdk() = delete;

    class EventHandle;  // AllChannelSdkEventHandle.h

    // Namesakes of the publisher SDK's record bases; nothing uses them.
    class PellSDKBaseInfo {
    public:
        engine::json::Text extData;
    };
    class PellSDKBaseBean {
    public:
        engine::json::Text extData;
    };

    // ---- Registration, dispatch and typed variants ----

    // Result messages go to the scene object of this component from now on.
    static void Init(engine::Component* gameMain);
    // Runs the operation named message; an unlisted or absent name writes an error line.
    // Argument faults raise ChannelIndexError, ChannelNullError or ChannelTypeError.
    // Note that {} is an absent array; ChannelArgs{} is an empty one.
    static void CallChannelMethod(const std::optional<std::string>& message,
                                  const std::optional<ChannelArgs>& parms = std::nullopt);
    static float CallChannelMethodFloat(const std::optional<std::string>& message,
                                        const std::optional<ChannelArgs>& parms = std::nullopt);
    static std::optional<std::map<std::string, std::string>> CallChannelMethodStrDict(
        const std::optional<std::string>& message, const std::optional<ChannelArgs>& parms = std::nullopt);
    static std::optional<std::map<std::int32_t, std::string>> CallChannelMethodIntDict(
        const std::optional<std::string>& message, const std::optional<ChannelArgs>& parms = std::nullopt);
    static std::optional<std::string> CallChannelMethodStr(const std::optional<std::string>& message,
                                                           const std::optional<ChannelArgs>& parms = std::nullopt);
    static std::int32_t CallChannelMethodInt(const std::optional<std::string>& message,
                                             const std::optional<ChannelArgs>& parms = std::nullopt);
    static bool CallChannelMethodBool(const std::optional<std::string>& message,
                                      const std::optional<ChannelArgs>& parms = std::nullopt);

    // The single publisher SDK listener; nullptr until the first PQInitSDK, and again
    // once its scene object has been destroyed.
    static EventHandle* _eventHandle();

    // Puts every static field back to its initial value, with these identifiers. The
    // fields take their values from the device's settings on first use; a process
    // needs this only to start over (tests do).
    static void ResetState(const ChannelSettings& settings = ChannelSettings::FromDevice());

    // ---- Public operations without effect ----

    static void _AddCompontInputOverrite(engine::SceneObject* go);
    static void _AddListenerWithNetworkHW();
    static void _AddShortCutToHW();
    static void _DeleteUrlCacheHW(const engine::json::Text& url);
    // These three write nothing; the one-argument forms below do.
    static void Log(const engine::json::Text& content, std::int32_t version, bool upload);
    static void LogWarning(const engine::json::Text& content, std::int32_t version, bool upload);
    static void LogError(const engine::json::Text& content, std::int32_t version, bool upload);
    static void CheckReward();
    static void ShowOmbrelFloatBall();
    static void HideOmbrelFloatBall();
    static std::string GetOmbrelSdkServer();
    static std::string GetOmbrelUuid();
    static void ShareOmbrelFB(const engine::json::Text& content);
    static void ShareOmbrelLine(const engine::json::Text& content1, const engine::json::Text& content2,
                                const engine::json::Text& content3);
    static void GoogleOmbrelPlayFlow();
    static void ObOmbrelWebSurvey();
    static void SendOmbrelHotUpdateStartEvent();
    static void SendOmbrelHotUpdateEndEvent();
    static void SendOmbrelGameEvent(const engine::json::Text& evt_name, const ChannelMap* evt_map);

    // ---- Publisher SDK channel: initialisation, login, account, exit ----

    static void PQInitSDK(ChannelCallback initSDKEvent);
    static void PQLoadConfig();
    static void PQLoginSDK();
    static void PQLoginSDKSuccess(const pellsdk::PellSDKLoginBean& loginBean);
    static void PQSwitchAccount();
    static void PQSwitchAccountSuccess();
    static void PQLogout();
    static void PQLogoutSuccess();
    static void PQExitGame();
    static void PQExitSuccess();
    static void PQSDKErr(const pellsdk::PellSDKFailBean& bean);

    // ---- Payment and role report ----

    // level and coinNum are the order's role level and coin count; notify_url is not used.
    // Raises ChannelFormatError when pay_amount is not a decimal number.
    static void PQPay(const engine::json::Text& role_id, const engine::json::Text& role_name,
                      const engine::json::Text& server_id, const engine::json::Text& server_name,
                      const engine::json::Text& shopId, const engine::json::Text& pay_id,
                      const engine::json::Text& pay_amount, const engine::json::Text& cp_order_id,
                      const engine::json::Text& notify_url, std::int32_t level, std::int32_t coinNum,
                      const engine::json::Text& guildName, const engine::json::Text& orderTime,
                      const engine::json::Text& orderSign);
    static void PQPaySuccess(const pellsdk::PellSDKPayBean& payBean);
    // parms must hold at least 9 items (ChannelNullError, ChannelIndexError); items 2
    // and 5 must parse (ChannelFormatError).
    static void PQReportRoleInfo(std::int32_t dataType, const ChannelTextList* parms);

    // ---- Action extensions and rewarded adverts ----

    static void PQActionSupport(std::int32_t actionType, const engine::json::Text& data);
    static void CheckChannelADExist();
    // Raises engine::json::ParseError when the advert platform text is not a JSON object.
    static void InitAdSdk();
    static void PlayPQSDKAD(std::int32_t serverId, const engine::json::Text& sceneId);
    static void OpenPQPersonADSetting();
    static void ReportPQAdEvent(std::int32_t serverId, const engine::json::Text& sceneId);

    // ---- App activity ----

    static void PQChooseAppImage();

private:
    using Text = engine::json::Text;

    // The class's static fields, made from the settings on first use.
    struct StaticFields {
        ChannelSettings settings;
        std::weak_ptr<engine::SceneObject> _gameMain;  // the object that carries the registered component
        std::string activityClassName;
        EventHandle* _eventHandle = nullptr;
        std::weak_ptr<engine::SceneObject> eventHandleObject;
        std::string gameId;
        std::string cGameId;
        std::string partnerId;
        std::string appId;
        std::vector<ChannelCallback> InitSDKEvent;
        bool ADOpen = false;
        std::string adAppId;
        std::string adCodeId;
        std::int32_t adPlatform = 0;
        bool ADRewardState = false;
        Text mediaExtra;

        explicit StaticFields(const ChannelSettings& settings);
    };
    static StaticFields& Fields();

    // Log lines of the facade, at information, warning and error level.
    static void Log(std::string_view msg);
    static void LogWarning(std::string_view msg);
    static void LogError(std::string_view msg);
    // Delivers obj at once to methodName of every behaviour on the registered
    // component's object; with no registration the message is dropped with an error line.
    static void SendMessageToAllSDK(const std::string& methodName, const std::string& obj);

    using Operation = std::function<void(const ChannelArgReader&)>;
    static const std::map<std::string, Operation, std::less<>>& OperationTable();

    // ---- Device utilities ----
    static void _VibrateShort();
    static void _VibrateLong();
    static void _SetKeepScreenOn();
    static void _SetSystemClipboardData(const Text& data);
    static void _GetSystemClipboardData();
    static void _QuitGame();
    static void _Restart();
    static void _SetPlayerPrefs(const Text& key, const Text& val);
    static void _SetPortrait();
    static std::string _GetAppVersion();
    static Text _GetPlayerPrefs(const Text& key, const Text& defaultValue);
    static float _GetNotchHeight(float scaleValue);

    // ---- Names without effect ----
    static void _AnalyticsTimeEvent(const std::string& timeEvent, const std::string& track,
                                    const std::string& trackFirst);
    static void _AnalyticsTrackFirst(const std::string& register_, const std::string& channel);
    static void _ClearCache();
    static void _GetLocalIPAddress();
    static void _GravityEngine(const std::string& access_token, std::int32_t debug);
    static void _HideCustomAd(const std::string& adTag);
    static void _HideKeyboard();
    static void _IncentiveVideo(const std::string& adUnitId, std::int32_t adType, const std::string& senceId);
    static void _InitCustomAds(const std::string& adTag, const std::string& adId, std::int32_t validTimes,
                               std::int32_t top, std::int32_t left);
    static void _InitializationSDK(const std::string& channel_id, const std::string& game_id,
                                   const std::string& app_id, const std::string& _os, const std::string& device_no,
                                   const std::string& wx_appid, const std::string& ad_id);
    static void _RandomShare(const std::string& shareTag, const std::string& page, const std::string& query,
                             std::int32_t showFailTip);
    static void _ShareAppMessage(const Text& title, const Text& imageUrl, const Text& query);
    static void _ShowKeyboard(const Text& defaultValue, std::int32_t maxLength, bool multiple);
    static void _UploadCharacterInfo(const std::string& characterId, const std::string& characterName,
                                     const std::string& serverId, const std::string& serverName);
    static void Submit(std::int32_t dataType, const Text& roleid, const Text& rolename, const Text& rolelv,
                       const Text& serverid, const Text& serverName, std::int64_t createtime,
                       std::int64_t lvuptime, std::int32_t moneynum, const Text& viplevel);

    // ---- Activity calls ----
    // Calls a static method of the app's activity class; every argument is a text.
    static std::optional<std::string> CallActivity(const std::string& method, const std::vector<Text>& args,
                                                   bool hasResult,
                                                   const std::optional<std::string>& lineAfterHandle = std::nullopt);
    static void ReqLogin(const Text& channel);
    static void ReqBind();
    static void ReqBindFaceBook();
    static void RewardedVideoInit();
    static void PlayVideoAd(const Text& adId);
    static void QuerySkusALL(const Text& keys);
    static void QuerySkusOne(const Text& productId);
    static void LogEventX(const Text& eventName, const Text& eventValue);
    static void ShowCADPATipX();
    static void _QueryAvailableMethod();
    static void _SetDefaultProperties(const Text& eventValue);
    static void _SetDynamicProperties(const Text& eventValue);
    static void _SetUserProperties(const Text& eventValue);
    static void _SetUserFirstProperties(const Text& eventValue);
    static void _AppendUserProperties(const Text& eventValue);
    static void _UniqAppendUserProperties(const Text& eventValue);
    static void _AnalyticsTrack(const std::string& event_name, const std::string& parameter);
    static void InRegisterX();
    static void _InRegister();
    static Text GetLoginType();
    static Text GetGGADID();
    static void _TimeEvent_GA(const Text& eventName, const Text& eventValue);
    static void _LogFirstEvent_GA(const Text& eventName, const Text& eventValue);
    static void ReqQuit();

    // ---- Publisher SDK channel ----
    static void _PreInitSDK(ChannelCallback initEvent);
    static void InitEventListener();
    static void _InitSDK();
    static void _RequestPayment(const std::string& message, const ChannelBytes* _product_id,
                                const ChannelBytes* _role_id);
};

}  // namespace BranchSdkExtern
