#pragma once
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "player/CodeLoadFaults.h"
#include "player/RunWatchdog.h"

namespace engine {
class WebRequest;
}

namespace gameplayer {

// What the player watches while it runs the launcher: every finished request of
// the HTTP client (logged one line each when verbose), the error lines of the log,
// the scene, the launcher's entry-scene load and its alerts, and the lines that say
// the game's code did not load fully. After each frame it says whether the run
// should end, and why.
class RunMonitor {
public:
    struct End {
        std::string reason;  // for the player's "stopped after" line
        std::string line;    // the closing line, which names the cause
    };

    RunMonitor(double timeoutSeconds, bool verbose);
    ~RunMonitor();
    RunMonitor(const RunMonitor&) = delete;
    RunMonitor& operator=(const RunMonitor&) = delete;

    // One line per request: method, address, status (or error), bytes, time.
    static std::string RequestLine(const engine::WebRequest& request);

    // After each frame, with the player's real time, the active scene, whether the
    // run has reached the scene it was to reach, and the scripted step it waits on
    // ("" when none).
    std::optional<End> AfterFrame(double now, const std::string& activeScene, bool goalReached,
                                  const std::string& pendingStep);
    // "player: the game's code did not load fully: ..." for each fault seen.
    std::vector<std::string> CodeFaults() const { return codeFaults_->Lines(); }

private:
    class ErrorSink;

    void Finished(const engine::WebRequest& request);
    void CheckLauncher(std::optional<End>& end);
    std::string EntrySceneCause(const std::string& handleError) const;

    const bool verbose_;
    RunWatchdog watchdog_;
    std::shared_ptr<ErrorSink> errors_;
    std::shared_ptr<CodeLoadFaults> codeFaults_;
    std::string scene_;
    bool forcedUpdateSeen_ = false;
    bool entryLoadSeen_ = false;
    size_t entryLoadFirstError_ = 0;  // errors logged before the frame that requested the entry scene
    size_t errorsBeforeFrame_ = 0;
    double now_ = 0;
};

}  // namespace gameplayer
