/*
 * Lays a screen out as text lines: a title rule, the widgets in their given order, then the
 * notices. Lines feeds a LineBuilder, which gathers neighbouring buttons into a shared row and
 * gives other content lines of its own. Each line passes through TextWidth::Fit with the column
 * count before it is stored.
 */
#include "player/view/ScreenLayout.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "player/view/TextWidth.h"

namespace gameplayer {

namespace {

constexpr const char* Indent = "  ";

// An empty text still gives one empty line, so it keeps its place on the screen; a line break at
// the very end adds none.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (lines.empty()) lines.emplace_back();
    return lines;
}

std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

class LineBuilder {
public:
    explicit LineBuilder(int columns) : columns_(columns) {}

    // The pending row goes out first, or buttons would appear below content that follows them.
    void Full(const std::string& line) {
        FlushRow();
        lines_.push_back(TextWidth::Fit(line, columns_));
    }
    // A cell that shares its line with the cells next to it.
    void Cell(const std::string& cell) {
        // The 2 is the gap between cells. At 20 columns, a row "  [1] Play" (10) takes "[2] Quit"
        // (8), as 10 + 2 + 8 is just 20; a cell one column wider starts a new row.
        if (!row_.empty() && TextWidth::Columns(row_) + 2 + TextWidth::Columns(cell) > columns_) FlushRow();
        row_ += (row_.empty() ? Indent : "  ") + cell;
    }
    std::vector<std::string> Take() {
        // Without this, buttons at the end of the screen would be lost.
        FlushRow();
        return std::move(lines_);
    }

private:
    void FlushRow() {
        if (row_.empty()) return;
        lines_.push_back(TextWidth::Fit(row_, columns_));
        row_.clear();
    }

    int columns_;
    std::string row_;
    std::vector<std::string> lines_;
};

}  // namespace

int ScreenLayout::Percent(float value) {
    // A little slack, so that 0.29f shows 29 and not 28.
    const int percent = static_cast<int>(std::floor(static_cast<double>(value) * 100 + 1e-4));
    // Values outside 0 to 1 are held to the ends, which also keeps both string lengths in Bar from
    // going negative.
    return std::clamp(percent, 0, 100);
}

std::string ScreenLayout::Bar(float value) {
    const int percent = Percent(value);
    // The division rounds down, so the bar is full only at 100 percent.
    const int filled = percent * BarColumns / 100;
    std::string bar = "[" + std::string(filled, '#') + std::string(BarColumns - filled, '-') + "] ";
    const std::string number = std::to_string(percent);
    // Pads the number to three places, so 7 becomes "  7%" and labels after the bars line up.
    return bar + std::string(3 - std::min<size_t>(3, number.size()), ' ') + number + "%";
}

std::string ScreenLayout::Name(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::vector<std::string> ScreenLayout::Lines(const Screen& screen, int columns) {
    columns = std::max(columns, 10);
    LineBuilder out(columns);
    const std::string title = "-- " + screen.scene + " ";
    // At 40 columns the scene "Title" makes a 9-column title followed by 31 dashes. A long name
    // still gets three dashes before the line is fitted.
    out.Full(title + std::string(std::max(3, columns - TextWidth::Columns(title)), '-'));
    for (const auto& item : screen.items) {
        const std::string number = "[" + std::to_string(item.number) + "] ";
        switch (item.kind) {
        case ScreenItemKind::Text:
            for (const auto& line : SplitLines(item.text)) out.Full(Indent + line);
            break;
        case ScreenItemKind::Field:
            out.Full(Indent + number + Name(item.path) + ": \"" + OneLine(item.text) + "\"");
            break;
        case ScreenItemKind::Button:
            // A button without a caption shows its object's name in parentheses, so that its
            // number still has something beside it.
            out.Cell(number + (item.text.empty() ? "(" + Name(item.path) + ")" : OneLine(item.text)));
            break;
        case ScreenItemKind::Slider:
            out.Full(Indent + Bar(item.value) + (item.text.empty() ? "" : "  " + OneLine(item.text)));
            break;
        }
    }
    for (const auto& notice : screen.notices) {
        bool first = true;
        for (const auto& line : SplitLines(notice)) {
            // Further lines of a notice are indented by four spaces, to stand under the text after
            // the star.
            out.Full(std::string(first ? "  * " : "    ") + line);
            first = false;
        }
    }
    return out.Take();
}

}  // namespace gameplayer
