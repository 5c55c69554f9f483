#include "engine/text/IgnoreCase.h"

#include <unicode/uchar.h>
#include <unicode/uiter.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace engine {

namespace {

constexpr char16_t DotlessI = 0x0131;
constexpr char16_t LongS = 0x017F;

bool IsAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char16_t UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char16_t>(c - 32) : static_cast<char16_t>(c); }

// The UTF-16 units of a UTF-8 text, one at a time, without a copy.
class Units {
public:
    // Names are far shorter than ICU's 32-bit lengths.
    explicit Units(std::string_view utf8) {
        uiter_setUTF8(&iter_, utf8.data(), static_cast<int32_t>(std::min<size_t>(utf8.size(), INT32_MAX)));
    }
    // The next unit; false when the text has ended.
    bool Next(char16_t& unit) {
        const UChar32 u = iter_.next(&iter_);
        if (u == U_SENTINEL) return false;
        unit = static_cast<char16_t>(u);
        return true;
    }

private:
    UCharIterator iter_{};
};

// Compares the upper-cased units of x with those of y. With prefixOnly, ends as
// soon as y has ended. Gives <0, 0, >0 like Compare.
int CompareUnits(std::string_view x, std::string_view y, bool prefixOnly) {
    if (IsAscii(x) && IsAscii(y)) {
        const size_t n = std::min(x.size(), y.size());
        for (size_t i = 0; i < n; ++i) {
            const char16_t a = UpperAscii(x[i]);
            const char16_t b = UpperAscii(y[i]);
            if (a != b) return a < b ? -1 : 1;
        }
        if (prefixOnly && y.size() <= x.size()) return 0;
        return x.size() == y.size() ? 0 : (x.size() < y.size() ? -1 : 1);
    }
    Units ux(x), uy(y);
    for (;;) {
        char16_t a = 0, b = 0;
        const bool hasA = ux.Next(a);
        const bool hasB = uy.Next(b);
        if (!hasB) return (!hasA || prefixOnly) ? 0 : 1;
        if (!hasA) return -1;
        a = IgnoreCase::Upper(a);
        b = IgnoreCase::Upper(b);
        if (a != b) return a < b ? -1 : 1;
    }
}

}  // namespace

char16_t IgnoreCase::Upper(char16_t unit) {
    if (unit < 0x80) return UpperAscii(static_cast<char>(unit));
    if (unit == DotlessI || unit == LongS || U16_IS_SURROGATE(unit)) return unit;
    const UChar32 upper = u_toupper(unit);
    return upper > 0xFFFF ? unit : static_cast<char16_t>(upper);
}

bool IgnoreCase::Equal(std::string_view x, std::string_view y) {
    // ASCII texts hold one unit a character, so texts of other lengths differ.
    if (x.size() != y.size() && IsAscii(x) && IsAscii(y)) return false;
    return CompareUnits(x, y, false) == 0;
}

int IgnoreCase::Compare(std::string_view x, std::string_view y) { return CompareUnits(x, y, false); }

bool IgnoreCase::StartsWith(std::string_view text, std::string_view prefix) {
    return CompareUnits(text, prefix, true) == 0;
}

size_t IgnoreCase::Hash(std::string_view text) {
    // FNV-1a over the upper-cased units.
    uint64_t h = 14695981039346656037ull;
    auto mix = [&h](char16_t unit) {
        h ^= static_cast<uint64_t>(unit);
        h *= 1099511628211ull;
    };
    if (IsAscii(text)) {
        for (const char c : text) mix(UpperAscii(c));
    } else {
        Units units(text);
        char16_t unit;
        while (units.Next(unit)) mix(Upper(unit));
    }
    return static_cast<size_t>(h);
}

}  // namespace engine
