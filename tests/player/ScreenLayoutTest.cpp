/*
 * Checks how the terminal view measures and cuts text and how it lays out a screen as lines.
 * Widths are counted in terminal columns, not bytes or characters, since a Chinese character takes
 * two columns and a combining accent none. The last test puts these rules together in one narrow
 * screen.
 */
#include "player/view/ScreenLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/view/TextWidth.h"

namespace {

using gameplayer::Screen;
using gameplayer::ScreenItem;
using gameplayer::ScreenItemKind;
using gameplayer::ScreenLayout;
using gameplayer::TextWidth;
using Lines = std::vector<std::string>;

ScreenItem Item(ScreenItemKind kind, const std::string& path, const std::string& text, int number = 0,
                float value = 0) {
    ScreenItem item;
    item.kind = kind;
    item.path = path;
    item.text = text;
    item.number = number;
    item.value = value;
    return item;
}

TEST(TextWidthTest, CountsColumnsAndCutsToThem) {
    // A control character takes no column, and a byte that is not valid UTF-8 takes one.
    const struct {
        std::string text;
        int columns;
    } widths[] = {{"abc", 3}, {"\xE4\xB8\xAD\xE6\x96\x87", 4} /* 中文 */, {"e\xCC\x81", 1} /* e + combining acute */,
                  {"\xEF\xBC\xA1", 2} /* full-width A */, {"a\x01", 1}, {"\xFF", 1}};
    for (const auto& w : widths) EXPECT_EQ(TextWidth::Columns(w.text), w.columns) << w.text;

    EXPECT_EQ(TextWidth::Fit("abcdef", 6), "abcdef");
    // The ellipsis takes one of the four columns, so three letters remain.
    EXPECT_EQ(TextWidth::Fit("abcdef", 4), "abc\xE2\x80\xA6");
    // A wide character that does not fit whole is left out.
    EXPECT_EQ(TextWidth::Fit("a\xE4\xB8\xAD\xE6\x96\x87", 4), "a\xE4\xB8\xAD\xE2\x80\xA6");
    EXPECT_EQ(TextWidth::Fit("abc", 0), "");
}

TEST(ScreenLayoutTest, SliderShowsWholePerCents) {
    // The bar has 20 cells and rounds down: 29% would be 5.8 cells and fills 5. 0.999 stays at
    // 99%, so a full bar appears only at the end.
    const struct {
        float value;
        int percent;
        std::string bar;
    } cases[] = {
        {0.f, 0, "[--------------------]   0%"},
        {0.29f, 29, "[#####---------------]  29%"},  // not 28 from 28.999998
        {0.999f, 99, "[###################-]  99%"},
        {1.f, 100, "[####################] 100%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScreenLayout::Percent(c.value), c.percent) << c.value;
        EXPECT_EQ(ScreenLayout::Bar(c.value), c.bar) << c.value;
    }
}

TEST(ScreenLayoutTest, WidgetsInOrderButtonsSideBySideNothingWiderThanTheTerminal) {
    Screen screen;
    screen.scene = "Demo";
    screen.items = {
        Item(ScreenItemKind::Text, "Canvas/Title", "Two\nlines"),
        Item(ScreenItemKind::Slider, "Canvas/Bar", "1MB/2MB", 0, 0.5f),
        Item(ScreenItemKind::Field, "Canvas/Panel/\xE8\xBE\x93\xE5\x85\xA5" /* 输入 */, "hi", 1),
        Item(ScreenItemKind::Button, "Canvas/A", "Alpha", 2),
        Item(ScreenItemKind::Button, "Canvas/B", "", 3),
        Item(ScreenItemKind::Button, "Canvas/C", "\xE7\x99\xBB\xE5\xBD\x95" /* 登录 */, 4),
        Item(ScreenItemKind::Button, "Canvas/D", "Delta", 5),
        Item(ScreenItemKind::Text, "Canvas/After", "after"),
    };
    screen.notices = {"done\nsecond line"};
    const Lines lines = ScreenLayout::Lines(screen, 30);
    // Width 30 is chosen to meet the limits. The slider takes 29 columns up to its per cent sign,
    // so only the ellipsis still fits. Three buttons with their gaps fill exactly 30
    // (2+9+2+7+2+8), which sends Delta to the next line. The button without text shows the last
    // part of its path in parentheses, as "(B)".
    const Lines expected{
        "-- Demo ----------------------",
        "  Two",
        "  lines",
        "  [##########----------]  50%\xE2\x80\xA6",
        "  [1] \xE8\xBE\x93\xE5\x85\xA5: \"hi\"",
        "  [2] Alpha  [3] (B)  [4] \xE7\x99\xBB\xE5\xBD\x95",
        "  [5] Delta",
        "  after",
        "  * done",
        "    second line",
    };
    EXPECT_EQ(lines, expected);
    for (const auto& line : lines) EXPECT_LE(TextWidth::Columns(line), 30) << line;
}

}  // namespace
