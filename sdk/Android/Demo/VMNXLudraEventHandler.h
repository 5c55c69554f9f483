#pragma once
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/json/Text.h"
#include "engine/ui/TextField.h"
#include "sdk/Android/Demo/VMNXLudraPellSDKCallback.h"
#include "sdk/Android/Info/PellSDKRoleInfo.h"

// The behaviour of the demo scene: registers its scene object as the SDK's listener
// when it starts, sends each request with fixed test values from a button handler,
// and shows every message as a short Android on-screen notice.
class VMNXLudraEventHandler : public pellsdkdemo_nx::VMNXLudraPellSDKCallback {
public:
    static constexpr const char* InputFieldPath = "Canvas/Panel/参数输入框";
    static constexpr const char* OutputFieldPath = "Canvas/Panel/参数输出框";
    static constexpr const char* DispatchDebugFieldPath = "Canvas/Panel/扩展参数输出框";

    // Set in the scene; nothing reads it.
    std::weak_ptr<engine::SceneObject> obj;

    void OnLoginSuccess(std::shared_ptr<pellsdk::PellSDKLoginBean> bean) override;
    // Shows the message alone; the detail goes nowhere.
    void ShowMessage(const std::string& message, const engine::json::Text& json) override;

    // Button handlers.
    void OnClickClear();
    void OnClickInit();
    void OnClickLogin();
    void OnClickChangeAccount();
    void OnClickLogout();
    void OnClickPay();
    void OnClickSelectServer();
    void OnClickCreateRole();
    void OnClickEnterGame();
    void OnClickUpgradeRole();
    void OnClickOpenWebUrl();
    void OnClickGetSdkType();
    void OnClickGetAppConfig();
    void OnClickExitGame();
    void OnClickShare();
    void OnClickUserAgreement();
    void OnClickPrivacy();
    void onClickCollectedPersonalInfoList();
    void OnClickOpenThirdPartyInfoSharingList();
    void OnClickPerformFeatureBBS();
    void OnClickPerformFeatureUserService();
    void OnClickPerformUserCenter();
    void OnClickPerformFeatureTambre();
    void OnClickGetAgeAppropriateIcon();
    void OnClickAgeAppropriate();
    void OnClickReportGameCustomEvent();
    void OnClickDispatchSync();
    void OnClickAdIsSupported();
    void OnClickAdGetPlatform();
    void OnClickAdInit();
    void OnClickAdOpenPersonalizedSettings();
    void OnClickAdSetPersonalized();
    void OnClickAdPreload();
    void OnClickAdShow();
    void OnClickAdReportEvent();

    // The input fields of the scene at their fixed paths; nullptr when one is missing.
    engine::TextField* GetInputField() const;
    engine::TextField* GetOutputField() const;
    engine::TextField* GetDispatchDebugField() const;

    // One short on-screen notice; returns once it is posted to the activity's
    // user-interface thread. A notice that cannot be made is logged.
    void ShowAndroidToast(const std::string& message);

    // Whether the whole text is an http or https web address; false for none.
    static bool IsUrl(const engine::json::Text& str);

protected:
    void OnStart() override;

private:
    static engine::TextField* FieldAt(const char* path);
    // The test role report of the given kind.
    std::shared_ptr<pellsdk::PellSDKRoleInfo> GetTestRoleInfo(int type);
    // Opens the action when the SDK supports it, else says that it does not.
    void OpenSupportedAction(int type);
};
