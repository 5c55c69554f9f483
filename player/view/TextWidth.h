#pragma once
#include <string>
#include <string_view>

namespace gameplayer {

// Terminal columns of UTF-8 text: wide and full-width characters (Chinese among
// them) take two, combining marks and control characters none.
class TextWidth {
public:
    static int Columns(std::string_view text);
    // The text cut to at most that many columns, with "…" in place of what is cut.
    static std::string Fit(std::string_view text, int columns);
};

}  // namespace gameplayer
