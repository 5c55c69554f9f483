/*
 * Passes each log line to the registered sinks, in the order they were added. The sink list is
 * shared by all callers and guarded by one mutex.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <mutex>

namespace engine {
namespace {
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}
std::vector<std::shared_ptr<LogSink>>& Sinks() {
    static std::vector<std::shared_ptr<LogSink>> sinks;
    return sinks;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "INFO";
        case LogLevel::Warning: return "WARN";
        case LogLevel::Error: return "ERROR";
    }
    return "?";
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    std::vector<std::shared_ptr<LogSink>> copy;
    {
        std::lock_guard lock(SinkMutex());
        // Sinks are called outside the lock, so one may log or change the list without deadlock.
        // The copied pointers keep them alive, but a sink removed meanwhile can still receive this
        // line.
        copy = Sinks();
    }
    const std::string line(text);
    for (auto& sink : copy) sink->Write(level, line);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    std::lock_guard lock(SinkMutex());
    Sinks().push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    std::lock_guard lock(SinkMutex());
    auto& s = Sinks();
    // Removes every registration of the sink, even if it was added twice.
    s.erase(std::remove(s.begin(), s.end(), sink), s.end());
}

}  // namespace engine
