/*
 * Starts the SDK's action extensions and runs rewarded adverts. After a login, InitAdSdk asks
 * whether adverts are supported, reads the platform and passes the app id to InitAd. PlayPQSDKAD
 * later depends on what this left in Fields(), namely ADOpen and adCodeId: with ADOpen false it
 * shows no advert and sends the reward message at once. Actions and event reports do not look at
 * ADOpen.
 */
#include "BranchSdkExtern/AllChannelSdk.h"
#include "BranchSdkExtern/ChannelMessage.h"
#include "BranchSdkExtern/PQADPlatformInfo.h"
#include "engine/json/Json.h"
#include "engine/json/NodeBuilder.h"
#include "sdk/Android/Enum/PellSDKAdPlatform.h"
#include "sdk/Android/Info/PellSDKActionInfo.h"
#include "sdk/Android/Info/PellSDKAdInitInfo.h"
#include "sdk/Android/Info/PellSDKAdReportEventInfo.h"
#include "sdk/Android/Info/PellSDKAdShowInfo.h"
#include "sdk/Android/PellSDK.h"

// Action extensions and rewarded adverts.

namespace BranchSdkExtern {
namespace {

// The platform text's members count only under their exact names, unlike the record
// reader's rule; an empty, absent or non-object text raises ParseError.
PQADPlatformInfo ReadPlatformInfo(const engine::json::Text& text) {
    using engine::json::detail::Node;
    Node root = engine::json::detail::NodeBuilder::Parse(text.value_or(""));
    if (root.kind != Node::Kind::Object) throw engine::json::ParseError("The advert platform text is not a JSON object");
    // Runs before ReadInto so that a near match cannot fill a field: the key "AdPlatform" is
    // erased here, "adPlatform" stays.
    std::erase_if(root.members, [](const auto& member) {
        return member.first != "adPlatform" && member.first != "platformName";
    });
    PQADPlatformInfo info;
    engine::json::detail::ReadInto(root, info, engine::json::detail::Path{});
    return info;
}

}  // namespace

void AllChannelSdk::PQActionSupport(std::int32_t actionType, const Text& data) {
    auto& sdk = pellsdk::PellSDK::GetInstance();
    // An unsupported action ends with a log line; the game gets no message about it from here.
    if (!sdk.IsActionSupported(actionType)) {
        Log("=====PQSDKAction" + std::to_string(actionType) + "不存在=====");
        return;
    }
    auto info = std::make_shared<pellsdk::PellSDKActionInfo>();
    info->type = actionType;
    info->data = data;
    // The record has no text form of its own: the line names its type only.
    Log("=====PQSDKActionpellsdk.PellSDKActionInfo=====");
    sdk.OpenActionExt(info);
}

void AllChannelSdk::CheckChannelADExist() {
    Fields().ADOpen = pellsdk::PellSDK::GetInstance().IsAdSupported();
    Log(std::string("PQSDK adSupport:") + (Fields().ADOpen ? "True" : "False"));
}

void AllChannelSdk::InitAdSdk() {
    CheckChannelADExist();
    auto& f = Fields();
    // Without advert support the platform text is not read, so its absence raises no ParseError.
    if (!f.ADOpen) return;
    const Text text = pellsdk::PellSDK::GetInstance().GetAdPlatform();
    Log("PQSDK adplatform:" + text.value_or(""));
    // Can raise ParseError, in which case adPlatform keeps its earlier value and InitAd is not
    // called.
    f.adPlatform = ReadPlatformInfo(text).adPlatform;
    Log("PQSDK Adplatform:" + std::to_string(f.adPlatform));
    if (f.adPlatform == pellsdk::PellSDKAdPlatform::AD_PLATFORM_TOBID) {
        // The ids are those of this network; every other platform uses them as well.
        f.adAppId = f.settings.adAppId;
        // Not needed by InitAd below; it waits in Fields() until PlayPQSDKAD puts it in the show
        // request.
        f.adCodeId = f.settings.adCodeId;
    }
    auto info = std::make_shared<pellsdk::PellSDKAdInitInfo>();
    info->adAppId = f.adAppId;
    pellsdk::PellSDK::GetInstance().InitAd(info);
}

void AllChannelSdk::PlayPQSDKAD(std::int32_t serverId, const Text& sceneId) {
    Log("PQSDK 尝试播放广告");
    auto& f = Fields();
    // Cleared at each attempt, before either branch, so that the state of an earlier advert does
    // not carry over.
    f.ADRewardState = false;
    if (f.ADOpen) {
        auto info = std::make_shared<pellsdk::PellSDKAdShowInfo>();
        info->adCodeId = f.adCodeId;
        info->zoneId = serverId;
        info->sceneId = sceneId;
        // The scene id travels twice, as sceneId and as mediaExtra.
        info->mediaExtra = sceneId;
        pellsdk::PellSDK::GetInstance().ShowAd(info);
        return;
    }
    Log("PQSDK 广告未开启直接发送奖励");
    // Takes the place of a shown advert's result: sceneId "7" gives the values "1", "true", "7",
    // "false".
    SendMessageToAllSDK("BridgeReceiveSDK",
                        ChannelMessage::Make(ResultCode::RewardedAdResult, {"1", "true", sceneId, "false"}));
}

void AllChannelSdk::OpenPQPersonADSetting() {
    pellsdk::PellSDK::GetInstance().OpenPersonalizedAdSettings();
    Log("PQSDK 打开个性化广告设置");
}

void AllChannelSdk::ReportPQAdEvent(std::int32_t serverId, const Text& sceneId) {
    auto info = std::make_shared<pellsdk::PellSDKAdReportEventInfo>();
    info->adBehaviorEvent = 0;  // not GAME_AD_POSITION_SHOWN
    info->zoneId = serverId;
    info->sceneId = sceneId;
    info->extData = "";
    pellsdk::PellSDK::GetInstance().ReportAdEvent(info);
    Log("PQSDK  上报广告埋点");
}

}  // namespace BranchSdkExtern
