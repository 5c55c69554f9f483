#pragma once
#include <memory>
#include <string>

#include "engine/core/WeakComponent.h"
#include "engine/json/Text.h"
#include "sdk/Android/Info/PellSDKActionInfo.h"
#include "sdk/Android/Info/PellSDKAdInitInfo.h"
#include "sdk/Android/Info/PellSDKAdPreloadInfo.h"
#include "sdk/Android/Info/PellSDKAdReportEventInfo.h"
#include "sdk/Android/Info/PellSDKAdSetPersonalizedInfo.h"
#include "sdk/Android/Info/PellSDKAdShowInfo.h"
#include "sdk/Android/Info/PellSDKBaseInfo.h"
#include "sdk/Android/Info/PellSDKDispatchInfo.h"
#include "sdk/Android/Info/PellSDKExitInfo.h"
#include "sdk/Android/Info/PellSDKInitInfo.h"
#include "sdk/Android/Info/PellSDKLoginInfo.h"
#include "sdk/Android/Info/PellSDKLogoutInfo.h"
#include "sdk/Android/Info/PellSDKPayInfo.h"
#include "sdk/Android/Info/PellSDKReportEventInfo.h"
#include "sdk/Android/Info/PellSDKRoleInfo.h"
#include "sdk/Android/Info/PellSDKShareInfo.h"
#include "sdk/Android/Info/PellSDKSwitchAccountInfo.h"

namespace pellsdk {

class PellSDKListener;

// The platform bridge behind PellSDK: one operation per native SDK feature. A null
// record is an empty pointer; a null text result is nullopt.
class PellSDKLudraSupportBase {
public:
    virtual ~PellSDKLudraSupportBase() = default;
    PellSDKLudraSupportBase(const PellSDKLudraSupportBase&) = delete;
    PellSDKLudraSupportBase& operator=(const PellSDKLudraSupportBase&) = delete;

    virtual int GetSDKType() = 0;
    virtual void SetListener(const engine::WeakComponent<PellSDKListener>& listener) = 0;
    virtual void Init(const std::shared_ptr<PellSDKInitInfo>& info) = 0;
    virtual void Login(const std::shared_ptr<PellSDKLoginInfo>& info) = 0;
    virtual void Logout(const std::shared_ptr<PellSDKLogoutInfo>& info) = 0;
    virtual void Pay(const std::shared_ptr<PellSDKPayInfo>& info) = 0;
    virtual void ReportRoleInfo(const std::shared_ptr<PellSDKRoleInfo>& info) = 0;
    virtual void SwitchAccount(const std::shared_ptr<PellSDKSwitchAccountInfo>& info) = 0;
    virtual void ReportEvent(const std::shared_ptr<PellSDKReportEventInfo>& info) = 0;
    virtual void OpenActionExt(const std::shared_ptr<PellSDKActionInfo>& info) = 0;
    virtual void Share(const std::shared_ptr<PellSDKShareInfo>& info) = 0;
    virtual engine::json::Text DispatchSync(const std::shared_ptr<PellSDKDispatchInfo>& info) = 0;
    virtual void DispatchASync(const std::shared_ptr<PellSDKDispatchInfo>& info) = 0;
    virtual bool IsActionSupported(int type) = 0;
    virtual bool IsAdSupported() = 0;
    virtual engine::json::Text GetAdPlatform() = 0;
    virtual void InitAd(const std::shared_ptr<PellSDKAdInitInfo>& info) = 0;
    virtual void OpenPersonalizedAdSettings() = 0;
    virtual void SetPersonalizedAd(const std::shared_ptr<PellSDKAdSetPersonalizedInfo>& info) = 0;
    virtual void PreloadAd(const std::shared_ptr<PellSDKAdPreloadInfo>& info) = 0;
    virtual void ShowAd(const std::shared_ptr<PellSDKAdShowInfo>& info) = 0;
    virtual void ReportAdEvent(const std::shared_ptr<PellSDKAdReportEventInfo>& info) = 0;
    virtual engine::json::Text GetAppConfig() { return std::string(); }
    virtual void ExitGame(const std::shared_ptr<PellSDKExitInfo>&) {}
    // Dispatch by method name; nothing in the system calls these two.
    virtual engine::json::Text DispatchSync(const std::string&, const std::shared_ptr<PellSDKBaseInfo>&) {
        return std::string();
    }
    virtual void DispatchASync(const std::string&, const std::shared_ptr<PellSDKBaseInfo>&) {}

protected:
    PellSDKLudraSupportBase() = default;
};

}  // namespace pellsdk
