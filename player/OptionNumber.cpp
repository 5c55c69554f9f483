/*
 * Reads option texts as numbers with std::from_chars, which ignores the locale and skips no
 * leading blanks.
 */
#include "player/OptionNumber.h"

#include <charconv>
#include <cmath>

namespace gameplayer {

std::optional<double> OptionNumber::Finite(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text such as "2s"; isfinite refuses "inf" and "nan", which
    // from_chars reads as numbers.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int64_t> OptionNumber::Whole(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace gameplayer
