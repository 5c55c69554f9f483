/*
 * Records log lines for as long as the capture object lives: the constructor registers a sink, the
 * destructor removes it, and the queries filter a snapshot taken by Lines.
 */
#include "engine/core/LogCapture.h"

namespace engine {

// Shared with the log, so a write still in progress while the capture is destroyed has a valid
// sink. Its mutex guards lines.
class LogCapture::Sink : public LogSink {
public:
    void Write(LogLevel level, const std::string& text) override {
        std::lock_guard lock(mutex);
        lines.push_back({level, text});
    }
    mutable std::mutex mutex;
    std::vector<LogLine> lines;
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) { Log::AddSink(sink_); }
LogCapture::~LogCapture() { Log::RemoveSink(sink_); }

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(sink_->mutex);
    // Copies under the lock, so callers can iterate while other threads log.
    return sink_->lines;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::vector<std::string> out;
    for (auto& l : Lines())
        if (l.level == level) out.push_back(l.text);
    return out;
}

std::vector<std::string> LogCapture::AllTexts() const {
    std::vector<std::string> out;
    for (auto& l : Lines()) out.push_back(l.text);
    return out;
}

// Counts exact matches of the whole text; HasFragment accepts a part of it.
int LogCapture::Count(LogLevel level, const std::string& text) const {
    int n = 0;
    for (auto& l : Lines())
        if (l.level == level && l.text == text) ++n;
    return n;
}

bool LogCapture::HasFragment(LogLevel level, const std::string& fragment) const {
    for (auto& l : Lines())
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

void LogCapture::Clear() {
    std::lock_guard lock(sink_->mutex);
    sink_->lines.clear();
}

}  // namespace engine
