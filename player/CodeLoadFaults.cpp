/*
 * Picks out of the log, by how a line begins, the messages that mean code failed to load. Each
 * written line is judged under the mutex that also guards the copy handed out, and the last error
 * is carried from one call to the next so that a failed open can be shown with its cause.
 */
#include "player/CodeLoadFaults.h"

#include <algorithm>

#include "ResManager/Config/ResConfig.h"
#include "engine/text/Culture.h"

namespace gameplayer {

namespace {

bool Begins(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// The start of every code-package bundle's name, as the bootstrap looks it up.
const std::string& CodeBundlePrefix() {
    static const std::string prefix = engine::Culture::Invariant().ToLower(ResModule::ResConfig::HotUpdateAssemblyKey);
    return prefix;
}

}  // namespace

bool CodeLoadFaults::IsFault(engine::LogLevel level, const std::string& text) const {
    if (level == engine::LogLevel::Warning) return Begins(text, "Unknown component type '");
    if (level != engine::LogLevel::Error) return false;
    return Begins(text, "cannot find ab for prefix: " + CodeBundlePrefix()) ||
           Begins(text, "load ab fail:" + CodeBundlePrefix()) || Begins(text, "Cannot find assembly:") ||
           Begins(text, "Assembly.Load fail:");
}

void CodeLoadFaults::Write(engine::LogLevel level, const std::string& text) {
    std::lock_guard lock(mutex_);
    if (IsFault(level, text)) {
        std::string line = "player: the game's code did not load fully: " + text;
        // A bundle that would not open: the loader's line before says why.
        if (Begins(text, "load ab fail:") && !lastError_.empty()) line += " (" + lastError_ + ")";
        // The comparison includes the appended cause, so one failure with two different causes
        // gives two lines.
        if (lines_.size() < Kept && std::find(lines_.begin(), lines_.end(), line) == lines_.end())
            lines_.push_back(std::move(line));
    }
    // Set after the check, so a line is not given as its own cause. An error of another kind
    // clears it; warnings in between do not.
    if (level == engine::LogLevel::Error) lastError_ = Begins(text, "Bundle ") ? text : "";
}

std::vector<std::string> CodeLoadFaults::Lines() {
    std::lock_guard lock(mutex_);
    return lines_;
}

}  // namespace gameplayer
