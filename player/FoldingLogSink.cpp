/*
 * Shortens a log by printing a count in place of a group of lines that repeats. Each new line is
 * compared with the lines last printed; during a fold, the matched part of an unfinished repeat is
 * held back and complete repeats are counted. Tick reports the count of a long fold from time to
 * time, and Flush ends the fold, without which held lines stay unprinted. The public methods take
 * the mutex, and the private ones rely on it being held.
 */
#include "player/FoldingLogSink.h"

#include <string>
#include <utility>

#include "player/StreamLogSink.h"

namespace gameplayer {

FoldingLogSink::FoldingLogSink(std::ostream& out, std::shared_ptr<const engine::Clock> clock)
    : out_(out), clock_(std::move(clock)) {}

void FoldingLogSink::Write(engine::LogLevel level, const std::string& text) {
    std::lock_guard lock(mutex_);
    const Line line{level, text};
    if (group_ > 0) {
        // The line the group expects next: the one printed group_ lines before it.
        const Line& expected = printed_[printed_.size() - group_ + held_.size()];
        if (line == expected) {
            held_.push_back(line);
            if (held_.size() == group_) {
                held_.clear();
                ++repeats_;
            }
            return;
        }
        // The line that breaks the fold goes on to the search below, where it may start a new one.
        EndFold();
    }
    // The shortest group that this line starts again.
    for (size_t n = 1; n <= printed_.size(); ++n) {
        if (printed_[printed_.size() - n] == line) {
            group_ = n;
            reportedAt_ = clock_->Now();
            held_.push_back(line);
            // A group of one line is complete with its first match and counts at once.
            if (held_.size() == group_) {
                held_.clear();
                ++repeats_;
            }
            return;
        }
    }
    Print(line);
}

void FoldingLogSink::Tick() {
    std::lock_guard lock(mutex_);
    if (group_ > 0 && repeats_ > 0 && clock_->Now() - reportedAt_ >= ReportSeconds) ReportCount();
}

void FoldingLogSink::Flush() {
    std::lock_guard lock(mutex_);
    if (group_ > 0) EndFold();
}

void FoldingLogSink::Print(const Line& line) {
    StreamLogSink::PrintLine(out_, line.level, line.text);
    printed_.push_back(line);
    // This limit also bounds the longest group that can be found. Nothing is printed into the list
    // while a fold runs, so the positions of its group hold.
    if (printed_.size() > MaxGroup) printed_.pop_front();
}

void FoldingLogSink::ReportCount() {
    if (repeats_ > 0) {
        const std::string what = group_ == 1 ? "line" : std::to_string(group_) + " lines";
        StreamLogSink::PrintLine(out_, printed_.back().level,
                                 "(the last " + what + " repeated " + std::to_string(repeats_) +
                                     (repeats_ == 1 ? " time)" : " times)"));
    }
    // The count starts afresh, so each report covers only the repeats since the one before.
    repeats_ = 0;
    reportedAt_ = clock_->Now();
}

void FoldingLogSink::EndFold() {
    // The count comes first because the held lines arrived after the repeats it covers.
    ReportCount();
    group_ = 0;
    // A repeat cut short: its lines are printed as they came.
    const auto held = std::exchange(held_, {});
    for (const auto& line : held) Print(line);
}

}  // namespace gameplayer
