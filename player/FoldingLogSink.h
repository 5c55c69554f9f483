#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace gameplayer {

// Prints log lines like StreamLogSink, but folds repeats: a line, or a group of up
// to MaxGroup lines, that comes again right after itself is held back and counted;
// one line "(the last line repeated N times)" ("(the last 2 lines repeated N
// times)" for a group) reports the count when another line comes, and every
// ReportSeconds while the repeats go on. A run that retries without end then
// prints a few lines, not twenty a second. The log file is a plain StreamLogSink.
class FoldingLogSink : public engine::LogSink {
public:
    static constexpr size_t MaxGroup = 4;
    static constexpr double ReportSeconds = 5;

    FoldingLogSink(std::ostream& out, std::shared_ptr<const engine::Clock> clock);
    void Write(engine::LogLevel level, const std::string& text) override;
    // Reports a count that is due; called once a frame.
    void Tick();
    // Reports the count and prints the held lines (at the end of a run).
    void Flush();

private:
    struct Line {
        engine::LogLevel level;
        std::string text;
        bool operator==(const Line&) const = default;
    };

    void Print(const Line& line);
    void ReportCount();
    void EndFold();

    std::mutex mutex_;  // the content server logs from its own thread
    std::ostream& out_;
    std::shared_ptr<const engine::Clock> clock_;
    std::deque<Line> printed_;  // the last MaxGroup lines printed
    size_t group_ = 0;          // the repeating group's length; 0: not folding
    std::vector<Line> held_;    // lines of the group's current repeat, not yet complete
    int64_t repeats_ = 0;       // complete repeats not yet reported
    double reportedAt_ = 0;
};

}  // namespace gameplayer
