/*
 * Writes log lines in one form; Write holds the mutex through the flush, while PrintLine called
 * directly takes no lock.
 */
#include "player/StreamLogSink.h"

namespace gameplayer {

void StreamLogSink::Write(engine::LogLevel level, const std::string& text) {
    std::lock_guard lock(mutex_);
    PrintLine(out_, level, text);
}

void StreamLogSink::PrintLine(std::ostream& out, engine::LogLevel level, std::string_view text) {
    out << '[' << engine::LogLevelName(level) << "] " << text << '\n';
    out.flush();
}

}  // namespace gameplayer
