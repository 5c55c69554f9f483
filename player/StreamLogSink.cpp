#include "player/StreamLogSink.h"

namespace gameplayer {

void StreamLogSink::Write(engine::LogLevel level, const std::string& text) {
    std::lock_guard lock(mutex_);
    out_ << '[' << engine::LogLevelName(level) << "] " << text << '\n';
    out_.flush();
}

}  // namespace gameplayer
