#pragma once
#include <memory>

#include "engine/core/WeakComponent.h"
#include "engine/json/Text.h"
#include "sdk/Android/PellSDKLudraSupportBase.h"

namespace pellsdk {

class PellSDKListener;

// The one door to the publisher's native SDK for the whole process, made on first
// use. Each operation forwards to the platform bridge and returns its result;
// without a bridge it returns its default (0, "", false, or no text) and does
// nothing else. Queries answer at once; other outcomes come back later through the
// listener registered with SetListener.
class PellSDK final {
public:
    static PellSDK& GetInstance();

    PellSDK(const PellSDK&) = delete;
    PellSDK& operator=(const PellSDK&) = delete;

    int GetSDKType();
    // Refuses a listener whose scene object is destroyed, however long ago.
    void SetListener(const engine::WeakComponent<PellSDKListener>& listener);
    void Init(const std::shared_ptr<PellSDKInitInfo>& initInfo);
    void Login(const std::shared_ptr<PellSDKLoginInfo>& loginInfo);
    void Logout(const std::shared_ptr<PellSDKLogoutInfo>& logoutInfo);
    void Pay(const std::shared_ptr<PellSDKPayInfo>& orderInfo);
    void ReportRoleInfo(const std::shared_ptr<PellSDKRoleInfo>& roleInfo);
    void SwitchAccount(const std::shared_ptr<PellSDKSwitchAccountInfo>& switchAccountInfo);
    void ReportEvent(const std::shared_ptr<PellSDKReportEventInfo>& eventInfo);
    void OpenActionExt(const std::shared_ptr<PellSDKActionInfo>& actionInfo);
    void Share(const std::shared_ptr<PellSDKShareInfo>& shareInfo);
    engine::json::Text DispatchSync(const std::shared_ptr<PellSDKDispatchInfo>& dispatchInfo);
    void DispatchASync(const std::shared_ptr<PellSDKDispatchInfo>& dispatchInfo);
    bool IsActionSupported(int type);
    bool IsAdSupported();
    engine::json::Text GetAdPlatform();
    void InitAd(const std::shared_ptr<PellSDKAdInitInfo>& info);
    void OpenPersonalizedAdSettings();
    void SetPersonalizedAd(const std::shared_ptr<PellSDKAdSetPersonalizedInfo>& info);
    void PreloadAd(const std::shared_ptr<PellSDKAdPreloadInfo>& info);
    void ShowAd(const std::shared_ptr<PellSDKAdShowInfo>& info);
    void ReportAdEvent(const std::shared_ptr<PellSDKAdReportEventInfo>& info);
    engine::json::Text GetAppConfig();
    void ExitGame(const std::shared_ptr<PellSDKExitInfo>& exitInfo);

private:
    // Logs the platform and makes the Android bridge.
    PellSDK();
    // A facade over the given bridge (none at all when empty); for tests.
    explicit PellSDK(std::unique_ptr<PellSDKLudraSupportBase> bridge);
    friend class PellSDKTestAccess;

    std::unique_ptr<PellSDKLudraSupportBase> supportBase;
};

}  // namespace pellsdk
