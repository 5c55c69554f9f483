#pragma once
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace gameplayer {

// Prints each log line with its level ("[INFO] text") to each of its streams and
// flushes it, so that a reader sees every line even when the process is stopped.
// One lock over all streams keeps their lines in the same order.
class StreamLogSink : public engine::LogSink {
public:
    explicit StreamLogSink(std::ostream& out) : streams_{&out} {}
    // Also prints to this stream, which must outlive the sink's use.
    void AddStream(std::ostream& out);
    void Write(engine::LogLevel level, const std::string& text) override;

private:
    std::mutex mutex_;  // the content server logs from its own thread
    std::vector<std::ostream*> streams_;
};

}  // namespace gameplayer
