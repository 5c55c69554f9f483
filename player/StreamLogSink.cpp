#include "player/StreamLogSink.h"

namespace gameplayer {

void StreamLogSink::AddStream(std::ostream& out) {
    std::lock_guard lock(mutex_);
    streams_.push_back(&out);
}

void StreamLogSink::Write(engine::LogLevel level, const std::string& text) {
    std::lock_guard lock(mutex_);
    for (auto* out : streams_) {
        *out << '[' << engine::LogLevelName(level) << "] " << text << '\n';
        out->flush();
    }
}

}  // namespace gameplayer
