#include "player/RunMonitor.h"

#include <cstdio>

#include "ResManager/Launcher/HotUpdate.h"
#include "ResManager/Launcher/LauncherScene.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/http/WebRequest.h"
#include "player/PlayerApp.h"

namespace gameplayer {

// Keeps the error lines of the log, in order (from any thread).
class RunMonitor::ErrorSink : public engine::LogSink {
public:
    void Write(engine::LogLevel level, const std::string& text) override {
        if (level != engine::LogLevel::Error) return;
        std::lock_guard lock(mutex_);
        lines_.push_back(text);
    }
    std::vector<std::string> Lines() {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    size_t Count() {
        std::lock_guard lock(mutex_);
        return lines_.size();
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

RunMonitor::RunMonitor(double timeoutSeconds, bool verbose)
    : verbose_(verbose), watchdog_(timeoutSeconds), errors_(std::make_shared<ErrorSink>()) {
    engine::Log::AddSink(errors_);
    engine::WebRequest::SetFinishObserver([this](const engine::WebRequest& request) { Finished(request); });
}

RunMonitor::~RunMonitor() {
    engine::WebRequest::SetFinishObserver(nullptr);
    engine::Log::RemoveSink(errors_);
}

std::string RunMonitor::RequestLine(const engine::WebRequest& request) {
    std::string outcome;
    if (!request.Succeeded())
        outcome = "failed: " + request.Error();
    else
        outcome = request.ResponseCode() ? std::to_string(request.ResponseCode()) : std::string("done");
    char time[32];
    std::snprintf(time, sizeof time, "%.0f ms", request.ElapsedSeconds() * 1000);
    return "player: GET " + request.Url() + " " + outcome + ", " + std::to_string(request.DownloadedBytes()) +
           " bytes, " + time;
}

void RunMonitor::Finished(const engine::WebRequest& request) {
    if (verbose_) engine::Log::Info(RequestLine(request));
    if (request.Succeeded())
        watchdog_.RequestSucceeded(now_);
    else
        watchdog_.RequestFailed(request.Url(), request.Error());
}

std::optional<RunMonitor::End> RunMonitor::AfterFrame(double now, const std::string& activeScene) {
    now_ = now;
    std::optional<End> end;
    const auto errors = errors_->Lines();
    for (size_t i = errorsBeforeFrame_; i < errors.size(); ++i) watchdog_.LoadFailed(errors[i]);
    if (activeScene != scene_) {
        scene_ = activeScene;
        watchdog_.SceneChanged(now);
    }
    CheckLauncher(end);
    errorsBeforeFrame_ = errors.size();
    if (end) return end;
    if (const auto hint = watchdog_.Hint(now)) engine::Log::Warning(*hint);
    if (const auto closing = watchdog_.TimedOut(now))
        return End{PlayerApp::ExitEndedBeforeGame, "timed out", *closing};
    return std::nullopt;
}

void RunMonitor::CheckLauncher(std::optional<End>& end) {
    auto* object = engine::SceneObject::Find(ResModule::LauncherScene::LauncherObjectName);
    auto* launcher = object ? object->GetComponent<ResModule::HotUpdate>() : nullptr;
    if (!launcher) return;
    if (launcher->ForcedUpdateAlertOpened() && !forcedUpdateSeen_) {
        forcedUpdateSeen_ = true;
        watchdog_.ForcedUpdateAlertOpened();
    }
    const auto& load = launcher->EntrySceneLoad();
    if (!load) return;
    if (!entryLoadSeen_) {
        entryLoadSeen_ = true;
        entryLoadFirstError_ = errorsBeforeFrame_;
    }
    if (load->Status == ResModule::AsyncLoadStatus::Failed)
        end = End{PlayerApp::ExitEndedBeforeGame, "the entry scene failed to load",
                  "player: the entry scene " + std::string(ResModule::HotUpdate::EntryScene) +
                      " could not be loaded: " + EntrySceneCause(load->ErrorMsg)};
}

std::string RunMonitor::EntrySceneCause(const std::string& handleError) const {
    // The first error of the load names the cause (a bundle that would not open);
    // the later ones only say that the load failed.
    const auto errors = errors_->Lines();
    if (entryLoadFirstError_ < errors.size() && errors[entryLoadFirstError_] != handleError)
        return errors[entryLoadFirstError_] + " (" + handleError + ")";
    return handleError;
}

}  // namespace gameplayer
