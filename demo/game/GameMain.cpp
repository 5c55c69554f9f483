#include "demo/game/GameMain.h"

#include <vector>

#include "BranchSdkExtern/AllChannelSdk.h"
#include "BranchSdkExtern/ChannelMessage.h"
#include "BranchSdkExtern/ResultCode.h"
#include "ResManager/Manager/ResManager.h"
#include "engine/bundle/ObjectTemplate.h"
#include "engine/bundle/TextAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/text/TextParts.h"

namespace demogame {
namespace {

using BranchSdkExtern::MessageFieldSeparator;
using BranchSdkExtern::ResultCode;

std::string JoinFields(const std::vector<std::string>& fields) {
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) out += (i ? MessageFieldSeparator : "") + fields[i];
    return out;
}

bool HasCode(const std::vector<std::string>& fields, ResultCode code) {
    return fields.front() == std::to_string(static_cast<int>(code));
}

}  // namespace

GameMain::GameMain() {
    RegisterMessage("BridgeReceiveSDK", [this](const std::string& message) { BridgeReceiveSDK(message); });
}

void GameMain::ApplyFields(const std::map<std::string, std::string>& fields) {
    if (const auto it = fields.find("greeting"); it != fields.end()) greeting_ = it->second;
}

void GameMain::OnStart() {
    engine::Log::Info("GameMain: " + (greeting_.empty() ? std::string("started") : greeting_));
    // Callbacks may come after this object is gone.
    std::weak_ptr<engine::SceneObject> self = Object().WeakRef();
    ResModule::ResManager::Inst().LoadAssetAsync<engine::TextAsset>(
        WelcomeTextPath, [this, self](std::shared_ptr<engine::TextAsset> text) {
            if (!engine::IsAlive(self)) return;
            std::string line = text ? text->Text() : "<not loaded>";
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
            engine::Log::Info(std::string("GameMain: ") + WelcomeTextPath + ": " + line);
            LoadBanner();
        });
}

void GameMain::LoadBanner() {
    std::weak_ptr<engine::SceneObject> self = Object().WeakRef();
    ResModule::ResManager::Inst().LoadAssetAsync<engine::ObjectTemplate>(
        BannerPath, [this, self](std::shared_ptr<engine::ObjectTemplate> banner) {
            if (!engine::IsAlive(self)) return;
            if (banner)
                engine::Log::Info("GameMain: made the object " + banner->Instantiate().Name() + " from " + BannerPath);
            else
                engine::Log::Warning(std::string("GameMain: no ") + BannerPath);
            RequestLogin();
        });
}

void GameMain::RequestLogin() {
    BranchSdkExtern::AllChannelSdk::Init(this);
    engine::Log::Info("GameMain: requesting a login");
    BranchSdkExtern::AllChannelSdk::CallChannelMethod("InitSDK", BranchSdkExtern::ChannelArgs{});
}

void GameMain::BridgeReceiveSDK(const std::string& message) {
    auto fields = engine::TextParts::Split(message, MessageFieldSeparator);
    // The login data carries the account's token: it stays out of the log.
    if (HasCode(fields, ResultCode::LoginData) && fields.size() > 1 && !fields[1].empty()) fields[1] = "<token>";
    engine::Log::Info("GameMain: BridgeReceiveSDK " + JoinFields(fields));
    if (HasCode(fields, ResultCode::LoginDone)) {
        engine::Log::Info("GameMain: logged in, quitting");
        engine::Device::Instance().Quit();
    }
}

}  // namespace demogame
