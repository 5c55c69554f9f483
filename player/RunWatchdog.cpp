/*
 * Turns what was recorded about a run into two messages, a hint and a closing line. Each new
 * failure overwrites the one before, so just the latest is named. Both messages share Situation,
 * which puts an open alert ahead of that failure. Hint changes state and speaks once; TimedOut
 * changes none and gives its line on each call past the limit.
 */
#include "player/RunWatchdog.h"

#include <sstream>

namespace gameplayer {

namespace {

std::string Seconds(double s) {
    std::ostringstream out;
    out << s << " s";
    return out.str();
}

}  // namespace

void RunWatchdog::RequestFailed(const std::string& url, const std::string& error) {
    lastFailure_ = url + ": " + error;
}

void RunWatchdog::ForcedUpdateAlertOpened() {
    lastFailure_ = "the server asks for a newer app version (the start-up stopped at the forced-update alert)";
}

std::string RunWatchdog::Situation() const {
    if (!openAlert_) return "the last failure: " + LastFailure();
    return "waiting on the open alert \"" + *openAlert_ + "\"" +
           (lastFailure_ ? "; the last failure: " + *lastFailure_ : std::string());
}

std::optional<std::string> RunWatchdog::Hint(double now) {
    // With the last progress at 12 s the hint is due at 42 s. Calls that come too early leave
    // hinted_ unset, so they do not use it up.
    if (hinted_ || reached_ || now - progressAt_ < HintSeconds) return std::nullopt;
    hinted_ = true;
    return "player: for " + Seconds(HintSeconds) + " no request has succeeded and the scene has not changed; " +
           Situation() + ". Give --timeout SECONDS to end such a run.";
}

std::optional<std::string> RunWatchdog::TimedOut(double now, const std::string& pendingStep) const {
    if (timeout_ <= 0 || now < timeout_) return std::nullopt;
    if (reached_)
        return "player: the time-out of " + Seconds(timeout_) + " passed in scene " + *reached_ + ", waiting " +
               (pendingStep.empty() ? std::string("for the app to quit") : "on " + pendingStep);
    return "player: the entry scene was not reached in " + Seconds(timeout_) + "; " + Situation();
}

}  // namespace gameplayer
