#pragma once
#include <optional>
#include <string>

namespace gameplayer {

// Watches a run for signs that it cannot go on: the launcher retries failed
// requests without end, as a phone would, so the player is the one to say why a
// start does not get anywhere. It keeps the last failure seen (a request's address
// and error, a load that failed, the forced-update alert) and the alert that is open,
// gives one hint line after HintSeconds without progress (no request succeeded, the
// scene unchanged) while the run has not reached its scene, and ends a run that
// outlives its time-out, reached or not. Times are the player's real time in seconds.
class RunWatchdog {
public:
    static constexpr double HintSeconds = 30;

    // timeoutSeconds 0: no time-out.
    explicit RunWatchdog(double timeoutSeconds) : timeout_(timeoutSeconds) {}

    void RequestSucceeded(double now) { progressAt_ = now; }
    void RequestFailed(const std::string& url, const std::string& error);
    // An error line of the log: a bundle, asset or scene load that failed.
    void LoadFailed(const std::string& text) { lastFailure_ = text; }
    void SceneChanged(double now) { progressAt_ = now; }
    // The start-up stopped at the alert that asks for a newer app.
    void ForcedUpdateAlertOpened();
    // The text of the alert that is open; none when none is.
    void AlertShown(std::optional<std::string> text) { openAlert_ = std::move(text); }
    // The run reached the scene it was to reach.
    void GoalReached(const std::string& scene) { reached_ = scene; }

    // The last failure in words; "none" when nothing failed.
    std::string LastFailure() const { return lastFailure_.value_or("none"); }
    // The hint line, once, when it is due.
    std::optional<std::string> Hint(double now);
    // The closing line when the run has outlived its time-out; it names what the run
    // waited on: the open alert or the last failure, or, once it reached its scene,
    // pendingStep ("--tap PATH") or else the app's quitting.
    std::optional<std::string> TimedOut(double now, const std::string& pendingStep = "") const;

private:
    // The open alert and the last failure, in words.
    std::string Situation() const;

    double timeout_;
    std::optional<std::string> openAlert_;
    std::optional<std::string> reached_;
    double progressAt_ = 0;
    bool hinted_ = false;
    std::optional<std::string> lastFailure_;
};

}  // namespace gameplayer
