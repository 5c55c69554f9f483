#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace gameplayer {

// Watches the log for the lines that say the game's code did not load fully: a
// code-package bundle that the list lacks or that would not open, a package that its
// bundle lacks or that would not decode or load, and a component type of a scene
// that no loaded code registers. The start-up goes on past each of them, so the
// player is the one to say that the game cannot work.
class CodeLoadFaults : public engine::LogSink {
public:
    // Lines kept at most; the first ones name the cause.
    static constexpr size_t Kept = 10;

    void Write(engine::LogLevel level, const std::string& text) override;
    // One line for each fault, in order, each once: "player: the game's code did not
    // load fully: <the log line>".
    std::vector<std::string> Lines();

private:
    bool IsFault(engine::LogLevel level, const std::string& text) const;

    std::mutex mutex_;  // lines come from any thread
    std::vector<std::string> lines_;
    std::string lastError_;  // the bundle loader's last error, which names the cause of a failed open
};

}  // namespace gameplayer
