/*
 * Measures and cuts UTF-8 text by terminal columns. Both public methods use the same walk over
 * code points, which hands its callback byte offsets and a width and stops when the callback
 * returns false.
 */
#include "player/view/TextWidth.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace gameplayer {

namespace {

int CodePointColumns(UChar32 c) {
    if (c < 0) return 1;  // a broken byte shows as one replacement mark
    if (u_iscntrl(c)) return 0;
    const auto type = u_charType(c);
    if (type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_FORMAT_CHAR) return 0;
    const auto width = u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH);
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
}

// Calls f(start, end, columns) for each code point.
template <class F>
void ForEachCodePoint(std::string_view text, F&& f) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const int32_t length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        const int32_t start = i;
        UChar32 c = 0;
        // Advances i past the whole code point and makes c negative for malformed bytes, so the
        // start has to be saved beforehand.
        U8_NEXT(bytes, i, length, c);
        if (!f(static_cast<size_t>(start), static_cast<size_t>(i), CodePointColumns(c))) return;
    }
}

}  // namespace

int TextWidth::Columns(std::string_view text) {
    int columns = 0;
    ForEachCodePoint(text, [&](size_t, size_t, int w) {
        columns += w;
        return true;
    });
    return columns;
}

// Text that fits comes back unchanged. Otherwise "abcdefg" in 5 columns keeps "abcd" plus the
// mark. A wide character that would cross the limit is dropped whole, so the result can be a
// column short.
std::string TextWidth::Fit(std::string_view text, int columns) {
    if (Columns(text) <= columns) return std::string(text);
    if (columns <= 0) return "";
    size_t cut = 0;
    int used = 0;
    ForEachCodePoint(text, [&](size_t, size_t end, int w) {
        if (used + w > columns - 1) return false;  // one column for the mark
        used += w;
        // The cut falls on the end of a code point, so no byte sequence is split.
        cut = end;
        return true;
    });
    return std::string(text.substr(0, cut)) + "\xE2\x80\xA6";
}

}  // namespace gameplayer
