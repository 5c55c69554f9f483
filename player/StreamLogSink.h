#pragma once
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace gameplayer {

// Prints each log line with its level ("[INFO] text") to its stream and flushes it,
// so that a reader sees every line even when the process is stopped.
class StreamLogSink : public engine::LogSink {
public:
    explicit StreamLogSink(std::ostream& out) : out_(out) {}
    void Write(engine::LogLevel level, const std::string& text) override;
    // One line in that form, flushed.
    static void PrintLine(std::ostream& out, engine::LogLevel level, std::string_view text);

private:
    std::mutex mutex_;  // the content server logs from its own thread
    std::ostream& out_;
};

}  // namespace gameplayer
