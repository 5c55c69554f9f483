#pragma once
#include <memory>
#include <string>

#include "engine/android/JavaObject.h"
#include "engine/android/JavaValue.h"
#include "sdk/Android/PellSDKLudraSupportBase.h"

namespace pellsdk {

// The bridge to the native SDK on the app's current Android activity: each record
// goes as request JSON to the activity method of the same purpose. The activity is
// taken once, when the bridge is made. Without it, SetListener logs; every other
// operation raises engine::AndroidException after its own record check.
class PellSDKLudraSupportAndroid : public PellSDKLudraSupportBase {
public:
    PellSDKLudraSupportAndroid();

    using PellSDKLudraSupportBase::DispatchASync;
    using PellSDKLudraSupportBase::DispatchSync;

    int GetSDKType() override;
    void SetListener(const engine::WeakComponent<PellSDKListener>& listener) override;
    void Init(const std::shared_ptr<PellSDKInitInfo>& info) override;
    void Login(const std::shared_ptr<PellSDKLoginInfo>& info) override;
    void Logout(const std::shared_ptr<PellSDKLogoutInfo>& info) override;
    void Pay(const std::shared_ptr<PellSDKPayInfo>& info) override;
    void ReportRoleInfo(const std::shared_ptr<PellSDKRoleInfo>& info) override;
    void SwitchAccount(const std::shared_ptr<PellSDKSwitchAccountInfo>& info) override;
    void ReportEvent(const std::shared_ptr<PellSDKReportEventInfo>& info) override;
    void OpenActionExt(const std::shared_ptr<PellSDKActionInfo>& info) override;
    void Share(const std::shared_ptr<PellSDKShareInfo>& info) override;
    engine::json::Text DispatchSync(const std::shared_ptr<PellSDKDispatchInfo>& info) override;
    void DispatchASync(const std::shared_ptr<PellSDKDispatchInfo>& info) override;
    bool IsActionSupported(int type) override;
    bool IsAdSupported() override;
    engine::json::Text GetAdPlatform() override;
    void InitAd(const std::shared_ptr<PellSDKAdInitInfo>& info) override;
    void OpenPersonalizedAdSettings() override;
    void SetPersonalizedAd(const std::shared_ptr<PellSDKAdSetPersonalizedInfo>& info) override;
    void PreloadAd(const std::shared_ptr<PellSDKAdPreloadInfo>& info) override;
    void ShowAd(const std::shared_ptr<PellSDKAdShowInfo>& info) override;
    void ReportAdEvent(const std::shared_ptr<PellSDKAdReportEventInfo>& info) override;
    engine::json::Text GetAppConfig() override;
    void ExitGame(const std::shared_ptr<PellSDKExitInfo>& info) override;

private:
    engine::JavaValue CallActivity(const std::string& method, engine::JavaArgs args = {}) const;
    // Sends the record as request JSON, or logs the refusal and sends nothing for a null one.
    void SendRecord(const std::string& method, const PellSDKBaseInfo* info, const char* refusal) const;
    // The request JSON, or "" for a null record.
    static std::string RequestOrEmpty(const PellSDKBaseInfo* info);

    std::shared_ptr<engine::JavaObject> ludraActivity;
};

}  // namespace pellsdk
