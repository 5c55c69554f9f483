/*
 * Builds the demo scene in code and wires its buttons to the event handler. Register hands Build
 * to the scene catalog as the maker of the scene; Build then creates the canvas, the panel, three
 * text fields, the handler's own object and one button for each row of a table. A tap runs through
 * a small closure that checks that the handler's object is still alive and then calls the row's
 * member function on it. The object names given here are also lookup keys, since the handler finds
 * its fields by path.
 */
#include "sdk/Android/Demo/DemoScene.h"

#include <memory>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "sdk/Android/Demo/VMNXLudraEventHandler.h"

namespace pellsdkdemo_nx {
namespace {

// One button: the name of its scene object, the label the user sees and the handler method that a
// tap calls.
struct ButtonEntry {
    const char* name;
    const char* label;
    void (VMNXLudraEventHandler::*handler)();
};

using H = VMNXLudraEventHandler;

// Build makes the buttons in this order, so a new button needs just a new row and a matching
// public handler method.
const ButtonEntry kButtons[] = {
    {"Clear", "清空", &H::OnClickClear},
    {"Init", "初始化", &H::OnClickInit},
    {"Login", "登录", &H::OnClickLogin},
    {"ChangeAccount", "切换账号", &H::OnClickChangeAccount},
    {"Logout", "注销账号", &H::OnClickLogout},
    {"Pay", "支付", &H::OnClickPay},
    {"SelectServer", "上报选服", &H::OnClickSelectServer},
    {"CreateRole", "上报创角", &H::OnClickCreateRole},
    {"EnterGame", "上报进入游戏", &H::OnClickEnterGame},
    {"UpgradeRole", "上报角色升级", &H::OnClickUpgradeRole},
    {"OpenWebUrl", "打开网页", &H::OnClickOpenWebUrl},
    {"GetSdkType", "获取 SDK 类型", &H::OnClickGetSdkType},
    {"GetAppConfig", "获取 App 配置", &H::OnClickGetAppConfig},
    {"ExitGame", "退出游戏", &H::OnClickExitGame},
    {"Share", "分享", &H::OnClickShare},
    {"UserAgreement", "用户协议", &H::OnClickUserAgreement},
    {"Privacy", "隐私政策", &H::OnClickPrivacy},
    {"CollectedPersonalInfoList", "已收集个人信息清单", &H::onClickCollectedPersonalInfoList},
    {"OpenThirdPartyInfoSharingList", "第三方信息共享清单", &H::OnClickOpenThirdPartyInfoSharingList},
    {"PerformFeatureBBS", "论坛", &H::OnClickPerformFeatureBBS},
    {"PerformFeatureUserService", "客服", &H::OnClickPerformFeatureUserService},
    {"PerformUserCenter", "用户中心", &H::OnClickPerformUserCenter},
    {"PerformFeatureTambre", "Tambre", &H::OnClickPerformFeatureTambre},
    {"GetAgeAppropriateIcon", "适龄提示图标", &H::OnClickGetAgeAppropriateIcon},
    {"AgeAppropriate", "适龄提示", &H::OnClickAgeAppropriate},
    {"ReportGameCustomEvent", "上报自定义事件", &H::OnClickReportGameCustomEvent},
    {"DispatchSync", "同步扩展调用", &H::OnClickDispatchSync},
    {"AdIsSupported", "是否支持广告", &H::OnClickAdIsSupported},
    {"AdGetPlatform", "获取广告平台", &H::OnClickAdGetPlatform},
    {"AdInit", "初始化广告", &H::OnClickAdInit},
    {"AdOpenPersonalizedSettings", "个性化广告设置", &H::OnClickAdOpenPersonalizedSettings},
    {"AdSetPersonalized", "开启个性化广告", &H::OnClickAdSetPersonalized},
    {"AdPreload", "预加载广告", &H::OnClickAdPreload},
    {"AdShow", "播放广告", &H::OnClickAdShow},
    {"AdReportEvent", "上报广告事件", &H::OnClickAdReportEvent},
};

// Makes a child of the panel with a text field on it. The name becomes the last part of the path
// by which the field is found later.
engine::SceneObject& MakeField(const char* name, engine::SceneObject& panel) {
    auto& field = engine::SceneObject::Create(name, &panel);
    field.AddComponent<engine::TextField>();
    return field;
}

}  // namespace

void DemoScene::Register() {
    engine::SceneCatalog::Instance().RegisterScene(SceneName, &DemoScene::Build);
    engine::ComponentRegistry::Register<VMNXLudraEventHandler>("VMNXLudraEventHandler");
}

void DemoScene::Build() {
    auto& canvas = engine::SceneObject::Create("Canvas");
    auto& panel = engine::SceneObject::Create("Panel", &canvas);
    // These three names must equal the last parts of the handler's InputFieldPath, OutputFieldPath
    // and DispatchDebugFieldPath. If one differs, the getter for that field returns nullptr.
    MakeField("参数输入框", panel);
    MakeField("参数输出框", panel);
    MakeField("扩展参数输出框", panel);

    // Created without a parent, so the handler's object stands beside the canvas and not under it.
    auto& handlerObject = engine::SceneObject::Create(HandlerObjectName);
    auto& handler = handlerObject.AddComponent<VMNXLudraEventHandler>();
    handler.obj = canvas.WeakRef();

    // A button outliving the handler's object does nothing when tapped.
    const std::weak_ptr<engine::SceneObject> handlerRef = handlerObject.WeakRef();
    // A plain pointer that does not keep the handler alive. The closure may follow it only after
    // the IsAlive check on the owning object, so keep the two together.
    VMNXLudraEventHandler* const target = &handler;
    for (const auto& entry : kButtons) {
        auto& buttonObject = engine::SceneObject::Create(entry.name, &panel);
        buttonObject.AddComponent<engine::Text>().SetValue(entry.label);
        const auto method = entry.handler;
        buttonObject.AddComponent<engine::Button>().AddClickHandler([handlerRef, target, method] {
            if (engine::IsAlive(handlerRef)) (target->*method)();
        });
    }
}

}  // namespace pellsdkdemo_nx
