#include "ResManager/Launcher/HotUpdate.h"

#include <exception>
#include <utility>

#include "BranchSdkExtern/AllChannelSdk.h"
#include "ResManager/Config/ResConfig.h"
#include "ResManager/Manager/ResManager.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Device.h"
#include "engine/text/TextParts.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace ResModule {

namespace {

// The channel's field separator, "Π" (U+03A0).
constexpr const char* FieldSeparator = "\xCE\xA0";

}  // namespace

HotUpdate::HotUpdate() {
    RegisterMessage(MessageEntry, [this](const std::string& msg) { BridgeReceiveSDK(msg); });
}

HotUpdate::HotUpdate(const LauncherSceneRefs& refs) : HotUpdate() {
    static_cast<LauncherSceneRefs&>(*this) = refs;
}

HotUpdate::~HotUpdate() = default;

void HotUpdate::OnCreate() {
    SetShown(progress, false);
}

void HotUpdate::OnStart() {
    if (auto* s = slider.Get()) s->SetAnchoredPosition({0, 50});
    SetShown(ani, true);
    PreInitSDK();
}

void HotUpdate::OnFrame() {
    if (_state == State::Downloading) ShowDownloadProgress();
}

std::string HotUpdate::StateLabel(State state) const {
    const auto config = ResConfig::GetInstance();
    switch (state) {
        case State::ResVerSync:
            return config->GetTextByCurLan(config->state_resversync).value_or("");
        case State::ABInfoSync:
            return config->GetTextByCurLan(config->state_downloadcal).value_or("");
        case State::Downloading:
            return config->GetTextByCurLan(config->state_downloading).value_or("");
        case State::Complete:
            return config->GetTextByCurLan(config->state_complete).value_or("");
        default:
            return "";
    }
}

void HotUpdate::CurState(State value) {
    if (value == _state) return;
    _state = value;
    if (auto* label = stateLabel.Get()) label->SetValue(StateLabel(value));
}

void HotUpdate::OnHotUpdateCompleted() {
    // Without the entry scene the game never starts: say so where the player sees it.
    const auto report = [](const std::string& why) {
        engine::Log::Error(std::string("HotUpdate: the entry scene ") + EntryScene + " could not be loaded: " + why);
    };
    std::shared_ptr<ResManager::SceneHandler> handle;
    try {
        handle = ResManager::Inst().LoadSceneAsync(EntryScene, nullptr);
    } catch (const std::exception& e) {
        // No bundle of the list holds it: a failed handle says so, as for any other cause.
        handle = std::make_shared<ResManager::SceneHandler>();
        handle->Error(e.what());
    }
    entrySceneLoad_ = handle;
    if (handle->Status == AsyncLoadStatus::Failed) {
        report(handle->ErrorMsg);
    } else if (handle->Status == AsyncLoadStatus::Loading) {
        const ResManager::SceneHandler* self = handle.get();  // the handle runs its own callbacks
        handle->OnFinish.push_back([self, report](std::shared_ptr<engine::SceneLoadOperation> op) {
            if (!op) report(self->ErrorMsg);
        });
    }
}

void HotUpdate::OpenAlert(const std::string& content) {
    SetShown(alertRoot, true);
    const auto config = ResConfig::GetInstance();
    auto text = [&](const HotUpdateLanConfig& c) { return config->GetTextByCurLan(c).value_or(""); };
    if (auto* label = alertTitle.Get()) label->SetValue(text(config->alert_title));
    if (auto* label = alertContent.Get()) label->SetValue(content);
    if (auto* label = alertCancel.Get()) label->SetValue(text(config->alert_cancel));
    if (auto* label = alertConfirm.Get()) label->SetValue(text(config->alert_confirm));
}

void HotUpdate::OnClickAlertCancel() { engine::Device::Instance().Quit(); }

void HotUpdate::OnClickAlertConfirm() {
    SetShown(alertRoot, false);
    if (alertConfirmEvent) {
        // Copied first: the action may clear the field it lives in.
        const auto action = alertConfirmEvent;
        action();
    } else {
        alertConfirmed = true;
    }
}

void HotUpdate::BridgeReceiveSDK(const std::optional<std::string>& msg) {
    if (!msg || msg->empty()) {
        ResManager::Log("BridgeReceive msg is null");
        return;
    }
    const std::string separator = msg->find("##") != std::string::npos ? "##" : FieldSeparator;
    const auto parts = engine::TextParts::Split(*msg, separator);
    BranchSdkExtern::ChannelArgs args;
    for (size_t i = 1; i < parts.size(); ++i) args.emplace_back(parts[i]);
    BranchSdkExtern::AllChannelSdk::CallChannelMethod(parts[0], args);
}

}  // namespace ResModule
