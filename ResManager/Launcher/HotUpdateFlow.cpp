// HotUpdate: the start-up task, from the publisher SDK pre-initialisation to the
// entry scene, with the client configuration and the app-version check.

#include <memory>
#include <string>
#include <utility>

#include "BranchSdkExtern/AllChannelSdk.h"
#include "ResManager/Config/ResConfig.h"
#include "ResManager/Launcher/AppVersionRule.h"
#include "ResManager/Launcher/HotUpdate.h"
#include "ResManager/Launcher/LocalBundleFiles.h"
#include "ResManager/Launcher/UnfinishedSync.h"
#include "ResManager/Manager/ResManager.h"
#include "ResManager/Server/SendGet.h"
#include "ResManager/Server/Server.h"
#include "ResManager/Util/StartupRecords.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/SceneObject.h"
#include "engine/crash/CrashReporter.h"
#include "engine/http/WebRequest.h"
#include "engine/json/Json.h"
#include "engine/platform/Device.h"
#include "engine/text/IgnoreCase.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace ResModule {

namespace {

// Only a web page may be opened from the server's text; anything else (a local
// file, a script, an app link) is not followed.
bool IsWebAddress(const std::string& address) {
    return engine::IgnoreCase::StartsWith(address, "https://") || engine::IgnoreCase::StartsWith(address, "http://");
}

// The launcher's handler of the server's failure lines, added once per process
// (and again after Server::Reset).
void AddNetErrorLogOnce() {
    static Server::NetErrorEvent::HandlerId added = 0;
    if (Server::OnNetError.Has(added)) return;
    added = Server::OnNetError.Add([](const std::string& line) { ResManager::Log(line); });
}

}  // namespace

void HotUpdate::PreInitSDK() {
    engine::Device::Instance().sleepTimeout = engine::Device::ScreenSleepNever;
    // The channel keeps the callback for good and runs it on every initialisation
    // success: it must not reach a launcher that is gone.
    std::weak_ptr<engine::SceneObject> self = Object().WeakRef();
    HotUpdate* launcher = this;
    BranchSdkExtern::ChannelCallback callback = [self, launcher] {
        if (engine::IsAlive(self)) launcher->CompletePreInitSDK();
    };
    BranchSdkExtern::AllChannelSdk::CallChannelMethod("PreInitSDK",
                                                      BranchSdkExtern::ChannelArgs{std::move(callback)});
}

void HotUpdate::CompletePreInitSDK() {
    if (preInitCompleted_) {
        // A later initialisation success (after an account switch, say) must not
        // start a second start-up beside the first.
        engine::Log::Warning("HotUpdate: the publisher SDK reported its initialisation again; the start-up runs once");
        return;
    }
    preInitCompleted_ = true;
    SetShown(bg, true);
    engine::CrashReporter::SetDebugMode(false);
    engine::CrashReporter::Init(settings_.crashReporterAppId);
    if (auto* bar = progress.Get()) {
        bar->SetValue(0);
        SetShown(progress, true);
    }
    if (auto* label = progressLabel.Get()) label->SetValue("");
    if (auto* label = versionLabel.Get()) label->SetValue(ResConfig::GetInstance()->version.value_or(""));
    ResManager::loginWatch.Start();
    StartupRecords::ResetProgress();
    StartupRecords::AddProgressFlag(StartupRecords::PreInitDone);
    AddNetErrorLogOnce();
    Server::AB_White = engine::Preferences::GetInt("AB_White", 0) == 1;
    SetShown(alertRoot, false);
    StartTask(hotUpdate());
}

engine::Task HotUpdate::ReqClientInfo() {
    for (;;) {
        const std::string address = ResConfig::GetInstance()->GetClientJsonPath();
        auto request = SendGet(address);
        ResManager::Log("GetClientConfig:" + address);
        co_await request;
        if (!Server::CheckResult(*request)) {
            co_await engine::NextFrame();
            request.reset();
            continue;
        }
        std::shared_ptr<::ClientInfo> info;
        std::string problem = "is empty";
        try {
            info = engine::json::ReadRecord<::ClientInfo>(request->Text());
        } catch (const engine::json::ParseError& e) {
            problem = std::string("is malformed: ") + e.what();
        }
        if (!info) {
            // Taking it would leave the start without its review flag and server id;
            // a bad file does not mend itself from one frame to the next.
            engine::Log::Error("HotUpdate: the client configuration " + problem + " for url:" + address);
            co_await engine::RealSeconds{1};
            request.reset();
            continue;
        }
        ResManager::Inst().clientInfo = *info;
        request.reset();
        ResManager::Log(std::string("GetClientConfig: Tishen:") + (info->Tishen ? "True" : "False") + " Done");
        StartupRecords::AddProgressFlag(StartupRecords::ClientConfigRead);
        co_return;
    }
}

engine::Task HotUpdate::hotUpdate() {
    co_await ReqClientInfo();

    SetShown(tipAnim, false);
    CurState(State::ResVerSync);
    co_await engine::NextFrame();

    // Kept until the end of the task.
    auto appVersionRequest = SendGet(GetAppServerVersionPath("appversion.txt"));
    co_await appVersionRequest;
    if (CheckAppVersion(*appVersionRequest)) {
        auto addressRequest = SendGet(GetAppServerPathNoServerId("appAddress.txt"));
        co_await addressRequest;
        CheckDownAddress(*addressRequest);
        OpenDownAlert();
        co_return;
    }

    WriteTimingRecord("GameEnterStep0");
    co_await LoadLocalState();

    ResManager::Log("needHotupdate :True");
    SetShown(progress, true);
    co_await Server::GetResVersion(false);

    ResManager::Log("pkt res version :" + std::to_string(localResVersion_) +
                    " , remote res version:" + std::to_string(Server::ResVersion));
    const bool versionsDiffer = localResVersion_ != Server::ResVersion;
    // A synchronisation cut short may have left a mix of two releases, also when the
    // server has gone back to the version still recorded: compare the lists again.
    const bool syncCutShort = UnfinishedSync::Found();
    if (syncCutShort && !versionsDiffer)
        engine::Log::Warning("HotUpdate: the last synchronisation did not finish; the bundle list is compared again");
    if (versionsDiffer || syncCutShort || !untrusted_.empty()) {
        co_await SyncBundles();
        SetShown(progress, false);
        // Without the version the next start synchronises again. The record goes only
        // once the file names the synchronised version (already so when only untrusted
        // bundles were fetched).
        if (!downloadsLeft_) {
            const bool versionWritten =
                !(versionsDiffer || syncCutShort) ||
                LocalBundleFiles::WriteVersion(LocalBundleFiles::VersionPath(), Server::ResVersion);
            if (versionWritten) UnfinishedSync::End();
        }
        if (auto* label = versionLabel.Get(); versionsDiffer && label)
            label->SetValue(label->Value() + "." + std::to_string(Server::ResVersion % 10000));
    }

    CurState(State::Complete);
    Server::ABInfoDict = nullptr;
    // The launcher is done with its list: the manager takes it over.
    co_await ResManager::Init(Server::ResVersion, std::exchange(abinfoDict, std::make_shared<ABInfoDict>()), nullptr);

    WriteTimingRecord("GameEnterStep9");
    OnHotUpdateCompleted();
}

bool HotUpdate::CheckAppVersion(const engine::WebRequest& request) {
    if (!Server::CheckResult(request)) return false;
    return AppVersionRule::UpdateRequired(request.Text(), ResConfig::GetInstance()->version.value_or(""));
}

void HotUpdate::CheckDownAddress(const engine::WebRequest& request) {
    if (Server::CheckResult(request)) downAddress = request.Text();
}

void HotUpdate::OpenDownAlert() {
    forcedUpdateAlertOpened_ = true;
    alertConfirmEvent = [this] { ShowUpdateTip(); };
    const auto config = ResConfig::GetInstance();
    OpenAlert(config->GetTextByCurLan(config->alert_versionContent).value_or(""));
}

void HotUpdate::ShowUpdateTip() {
    alertConfirmEvent = nullptr;
    std::string address = downAddress;
    if (!address.empty() && !IsWebAddress(address)) {
        engine::Log::Warning("HotUpdate: the download page from the server is not a web address; opening the "
                             "built-in one");
        address.clear();
    }
    engine::Device::Instance().OpenAddress(address.empty() ? settings_.fallbackDownloadAddress : address);
    engine::Device::Instance().Quit();
}

std::string HotUpdate::GetAppServerVersionPath(const std::string& filename) const {
    const auto config = ResConfig::GetInstance();
    const ::ClientInfo& client = ResManager::Inst().clientInfo;
    const char sep = ResConfig::DirectorySeparator;
    return config->remoteUrl.value_or("") + sep + ChannelName(config->Channel) + sep +
           ResConfig::ApplicationPlatform() + sep + (client.Tishen ? std::string("2") : std::to_string(client.serverId)) +
           sep + filename;
}

std::string HotUpdate::GetAppServerPathNoServerId(const std::string& filename) const {
    const auto config = ResConfig::GetInstance();
    const char sep = ResConfig::DirectorySeparator;
    return config->remoteUrl.value_or("") + sep + ChannelName(config->Channel) + sep +
           ResConfig::ApplicationPlatform() + sep + filename;
}

void HotUpdate::LogStartDownload() {
    BranchSdkExtern::AllChannelSdk::CallChannelMethod("LogEvent",
                                                      BranchSdkExtern::ChannelArgs{"download_patch", ""});
}

void HotUpdate::WriteTimingRecord(const std::string& key) const {
    StartupRecords::WriteTiming(key, ResManager::loginWatch.ElapsedMilliseconds());
}

}  // namespace ResModule
