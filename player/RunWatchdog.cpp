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

std::optional<std::string> RunWatchdog::Hint(double now) {
    if (hinted_ || now - progressAt_ < HintSeconds) return std::nullopt;
    hinted_ = true;
    return "player: for " + Seconds(HintSeconds) + " no request has succeeded and the scene has not changed; " +
           "the last failure: " + LastFailure() + ". Give --timeout SECONDS to end such a run.";
}

std::optional<std::string> RunWatchdog::TimedOut(double now) const {
    if (timeout_ <= 0 || now < timeout_) return std::nullopt;
    return "player: the entry scene was not reached in " + Seconds(timeout_) + "; the last failure: " +
           LastFailure();
}

}  // namespace gameplayer
