/*
 * Watches a run and says when and why it should end. Log errors, finished web requests and the
 * launcher's state are gathered here and passed to watchdog_, which supplies the hints and the
 * time-out line. AfterFrame is to be called once after each frame; a failed load of the entry
 * scene ends the run at once, before any time-out is looked at. Errors are tracked by running
 * number, so that a frame's new lines and the first error of a load can be found again.
 */
#include "player/RunMonitor.h"

#include <cstdio>
#include <deque>

#include "ResManager/Launcher/HotUpdate.h"
#include "ResManager/Launcher/LauncherScene.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/http/WebRequest.h"
#include "engine/ui/Text.h"

namespace gameplayer {

namespace {

// The launcher's alert box, as its scene builds it.
constexpr const char* AlertPath = "Canvas/Alert";
constexpr const char* AlertContentName = "Content";

}  // namespace

// Keeps the latest error lines of the log, numbered from the first (from any thread).
class RunMonitor::ErrorSink : public engine::LogSink {
public:
    // Bounds the memory of a long run; older lines are dropped, but their numbers are not used
    // again.
    static constexpr size_t Kept = 256;

    void Write(engine::LogLevel level, const std::string& text) override {
        if (level != engine::LogLevel::Error) return;
        std::lock_guard lock(mutex_);
        lines_.push_back(text);
        if (lines_.size() > Kept) {
            lines_.pop_front();
            ++dropped_;
        }
    }
    // The lines from number `from` on that are still kept.
    std::vector<std::string> Since(size_t from) {
        std::lock_guard lock(mutex_);
        // Turns a line number into an index. After 300 errors 44 are dropped, so from 50 starts at
        // index 6, and from 10 starts at 0, the oldest line kept.
        const size_t start = from > dropped_ ? from - dropped_ : 0;
        if (start >= lines_.size()) return {};
        return {lines_.begin() + static_cast<std::ptrdiff_t>(start), lines_.end()};
    }
    // Counts all errors so far, dropped ones too, which makes it the number of the next line.
    size_t Count() {
        std::lock_guard lock(mutex_);
        return dropped_ + lines_.size();
    }

private:
    std::mutex mutex_;
    std::deque<std::string> lines_;
    size_t dropped_ = 0;
};

RunMonitor::RunMonitor(double timeoutSeconds, bool verbose)
    : verbose_(verbose),
      watchdog_(timeoutSeconds),
      errors_(std::make_shared<ErrorSink>()),
      codeFaults_(std::make_shared<CodeLoadFaults>()) {
    engine::Log::AddSink(errors_);
    engine::Log::AddSink(codeFaults_);
    // The observer holds this, so the monitor must stay where it is until the destructor takes the
    // observer away.
    engine::WebRequest::SetFinishObserver([this](const engine::WebRequest& request) { Finished(request); });
}

RunMonitor::~RunMonitor() {
    // Taken away first, so that no request can call into a monitor that is being destroyed.
    engine::WebRequest::SetFinishObserver(nullptr);
    engine::Log::RemoveSink(codeFaults_);
    engine::Log::RemoveSink(errors_);
}

std::string RunMonitor::RequestLine(const engine::WebRequest& request) {
    std::string outcome;
    if (!request.Succeeded())
        outcome = "failed: " + request.Error();
    else
        outcome = request.ResponseCode() ? std::to_string(request.ResponseCode()) : std::string("done");
    // A successful request without a response code reads "done". The time is rounded to whole
    // milliseconds: 0.25 seconds gives "250 ms".
    char time[32];
    std::snprintf(time, sizeof time, "%.0f ms", request.ElapsedSeconds() * 1000);
    return "player: GET " + request.Url() + " " + outcome + ", " + std::to_string(request.DownloadedBytes()) +
           " bytes, " + time;
}

// Requests carry no time of their own here: a success is stamped with now_, the time given to the
// latest AfterFrame.
void RunMonitor::Finished(const engine::WebRequest& request) {
    if (verbose_) engine::Log::Info(RequestLine(request));
    if (request.Succeeded())
        watchdog_.RequestSucceeded(now_);
    else
        watchdog_.RequestFailed(request.Url(), request.Error());
}

std::optional<RunMonitor::End> RunMonitor::AfterFrame(double now, const std::string& activeScene, bool goalReached,
                                                      const std::string& pendingStep) {
    now_ = now;
    std::optional<End> end;
    // Counted before the lines are read, so that an error logged by another thread in between is
    // not missed in the next frame.
    const size_t errorCount = errors_->Count();
    for (const auto& line : errors_->Since(errorsBeforeFrame_)) watchdog_.LoadFailed(line);
    if (activeScene != scene_) {
        scene_ = activeScene;
        watchdog_.SceneChanged(now);
        if (goalReached) watchdog_.GoalReached(activeScene);
    }
    // Cleared each frame and set again by CheckLauncher if the alert still shows, which also
    // covers a launcher that is gone.
    watchdog_.AlertShown(std::nullopt);
    CheckLauncher(end);
    // Moved on only after CheckLauncher, which needs the count from before this frame.
    errorsBeforeFrame_ = errorCount;
    if (end) return end;
    if (const auto hint = watchdog_.Hint(now)) engine::Log::Warning(*hint);
    if (const auto closing = watchdog_.TimedOut(now, pendingStep))
        return End{"timed out", *closing};
    return std::nullopt;
}

void RunMonitor::CheckLauncher(std::optional<End>& end) {
    auto* object = engine::SceneObject::Find(ResModule::LauncherScene::LauncherObjectName);
    auto* launcher = object ? object->GetComponent<ResModule::HotUpdate>() : nullptr;
    if (!launcher) return;
    // Looked up by path, alive or not at all: the scene's objects may go before the
    // launcher does.
    auto* alert = engine::SceneObject::Find(AlertPath);
    if (alert && alert->ActiveInTree()) {
        auto* content = alert->FindChild(AlertContentName);
        auto* text = content ? content->GetComponent<engine::Text>() : nullptr;
        watchdog_.AlertShown(text ? text->Value() : std::string());
    }
    // The launcher goes on reporting the alert, so the flag passes it to the watchdog once.
    if (launcher->ForcedUpdateAlertOpened() && !forcedUpdateSeen_) {
        forcedUpdateSeen_ = true;
        watchdog_.ForcedUpdateAlertOpened();
    }
    const auto& load = launcher->EntrySceneLoad();
    if (!load) return;
    if (!entryLoadSeen_) {
        entryLoadSeen_ = true;
        // The load may have begun and failed within this frame, so its errors are counted from the
        // end of the frame before.
        entryLoadFirstError_ = errorsBeforeFrame_;
    }
    if (load->Status == ResModule::AsyncLoadStatus::Failed)
        end = End{"the entry scene failed to load",
                  "player: the entry scene " + std::string(ResModule::HotUpdate::EntryScene) +
                      " could not be loaded: " + EntrySceneCause(load->ErrorMsg)};
}

std::string RunMonitor::EntrySceneCause(const std::string& handleError) const {
    // The first error of the load names the cause (a bundle that would not open);
    // the later ones only say that the load failed.
    const auto errors = errors_->Since(entryLoadFirstError_);
    // If the first error is the handle's own message, it is given once; otherwise the cause comes
    // first and the message follows in brackets.
    if (!errors.empty() && errors.front() != handleError) return errors.front() + " (" + handleError + ")";
    return handleError;
}

}  // namespace gameplayer
