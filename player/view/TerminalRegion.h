#pragma once
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

namespace gameplayer {

// The lines at the bottom of a terminal that the view redraws in place, under the
// log that scrolls above them. Log lines may come from any thread. The cursor rests
// at the end of the region's last line. Lines must fit the terminal's width.
class TerminalRegion {
public:
    explicit TerminalRegion(std::ostream& out) : out_(out) {}

    // Replaces the region's lines.
    void Draw(std::vector<std::string> lines);
    // Writes one log line above the region.
    void WriteLogLine(const std::string& line);
    // Leaves the region's last lines where they are; later log lines follow them.
    void Close();

private:
    void Erase();
    void Print();

    std::mutex mutex_;
    std::ostream& out_;
    std::vector<std::string> lines_;
    bool printed_ = false;
    bool closed_ = false;
};

}  // namespace gameplayer
