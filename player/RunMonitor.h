#pragma once
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "player/RunWatchdog.h"

namespace engine {
class WebRequest;
}

namespace gameplayer {

// What the player watches while it runs the launcher: every finished request of
// the HTTP client (logged one line each when verbose), the error lines of the log,
// the scene, and the launcher's entry-scene load and forced-update alert. After
// each frame it says whether the run should end, and why.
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

    // After each frame, with the player's real time and the active scene.
    std::optional<End> AfterFrame(double now, const std::string& activeScene);

private:
    class ErrorSink;

    void Finished(const engine::WebRequest& request);
    void CheckLauncher(std::optional<End>& end);
    std::string EntrySceneCause(const std::string& handleError) const;

    const bool verbose_;
    RunWatchdog watchdog_;
    std::shared_ptr<ErrorSink> errors_;
    std::string scene_;
    bool forcedUpdateSeen_ = false;
    bool entryLoadSeen_ = false;
    size_t entryLoadFirstError_ = 0;  // errors logged before the frame that requested the entry scene
    size_t errorsBeforeFrame_ = 0;
    double now_ = 0;
};

}  // namespace gameplayer
