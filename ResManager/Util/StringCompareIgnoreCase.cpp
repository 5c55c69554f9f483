#include "ResManager/Util/StringCompareIgnoreCase.h"

#include <algorithm>
#include <cstdint>

#include "ResManager/Util/InvariantUpperCase.h"
#include "ResManager/Util/Utf16Reader.h"

namespace ResModule {

namespace {

bool IsAscii(std::string_view s) {
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

char16_t UpperAscii(char c) {
    return InvariantUpperCase::Of(static_cast<char16_t>(static_cast<unsigned char>(c)));
}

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
    Utf16Reader rx(x), ry(y);
    for (;;) {
        char16_t a = 0, b = 0;
        const bool hasA = rx.Next(a);
        const bool hasB = ry.Next(b);
        if (!hasB) return (!hasA || prefixOnly) ? 0 : 1;
        if (!hasA) return -1;
        a = InvariantUpperCase::Of(a);
        b = InvariantUpperCase::Of(b);
        if (a != b) return a < b ? -1 : 1;
    }
}

}  // namespace

bool StringCompareIgnoreCase::AreEqual(std::string_view x, std::string_view y) {
    return CompareUnits(x, y, false) == 0;
}

int StringCompareIgnoreCase::Compare(std::string_view x, std::string_view y) {
    return CompareUnits(x, y, false);
}

bool StringCompareIgnoreCase::StartsWith(std::string_view text, std::string_view prefix) {
    return CompareUnits(text, prefix, true) == 0;
}

size_t StringCompareIgnoreCase::Hash(std::string_view text) {
    // FNV-1a over the upper-cased units.
    uint64_t h = 14695981039346656037ull;
    auto mix = [&h](char16_t unit) {
        h ^= static_cast<uint64_t>(unit);
        h *= 1099511628211ull;
    };
    if (IsAscii(text)) {
        for (const char c : text) mix(UpperAscii(c));
    } else {
        Utf16Reader reader(text);
        char16_t unit;
        while (reader.Next(unit)) mix(InvariantUpperCase::Of(unit));
    }
    return static_cast<size_t>(h);
}

}  // namespace ResModule
