/*
 * Parses whole numbers and culture-formatted amounts from text, returning nothing instead of
 * throwing for bad input. Both parsers trim blanks and must consume the entire remaining text.
 * ParseInt32 accumulates digits itself, while ParseFloat first rewrites the text into a plain form
 * with "." and no group separators, then lets from_chars convert it and sorts out values beyond
 * float range.
 */
#include "BranchSdkExtern/DecimalNumber.h"

#include <charconv>
#include <cmath>
#include <string>

namespace BranchSdkExtern {
namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// For a number that no double holds: whether it is too small rather than too large,
// either from a negative exponent or, without one, from a zero integral part.
bool IsBeyondDoubleTiny(const std::string& plain) {
    const auto e = plain.find('e');
    if (e != std::string::npos) return e + 1 < plain.size() && plain[e + 1] == '-';
    for (const char c : plain) {
        if (c == '.') return true;
        if (c >= '1' && c <= '9') return false;
    }
    return true;
}

}  // namespace

std::optional<std::int32_t> DecimalNumber::ParseInt32(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    for (const char c : text)
        if (!IsDigit(c)) return std::nullopt;
    // The magnitude is read wider, so that -2147483648 fits.
    std::int64_t magnitude = 0;
    for (const char c : text) {
        magnitude = magnitude * 10 + (c - '0');
        // Checking after each digit keeps the 64-bit magnitude from overflowing, however long the
        // text is.
        if (magnitude > 2147483648LL) return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // 2147483648 passes the loop's limit for the sake of the negative minimum, so without a minus
    // it is turned away here.
    if (value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<float> DecimalNumber::ParseFloat(std::string_view text,
                                               const engine::Culture::NumberSeparators& separators) {
    text = Trim(text);
    // Whether a separator starts at i; an empty one never does.
    auto at = [&text](std::size_t i, const std::string& separator) {
        return !separator.empty() && text.substr(i).starts_with(separator);
    };
    std::string plain;  // sign, digits, point and exponent, without group separators
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        // from_chars accepts no leading plus, so it is dropped; a minus is kept.
        if (text[i] == '-') plain.push_back('-');
        ++i;
    }
    bool digits = false;
    // Group separators count only after a digit, and their spacing is not checked: with "," as
    // group and "." as decimal, both "1,234.5" and "12,34.5" become "1234.5". A separator that
    // serves as both is read as the decimal one.
    for (;;) {
        if (i < text.size() && IsDigit(text[i])) {
            plain.push_back(text[i++]);
            digits = true;
        } else if (digits && at(i, separators.group) && !at(i, separators.decimal)) {
            i += separators.group.size();
        } else {
            break;
        }
    }
    if (at(i, separators.decimal)) {
        plain.push_back('.');
        for (i += separators.decimal.size(); i < text.size() && IsDigit(text[i]); ++i) {
            plain.push_back(text[i]);
            digits = true;
        }
    }
    // "5." and ".5" pass, a separator alone does not.
    if (!digits) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain.push_back('e');
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain.push_back(text[i++]);
        const std::size_t start = i;
        for (; i < text.size() && IsDigit(text[i]); ++i) plain.push_back(text[i]);
        if (i == start) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    float value = 0;
    const char* begin = plain.data();
    const char* end = begin + plain.size();
    const auto result = std::from_chars(begin, end, value);
    if (result.ptr != end) return std::nullopt;
    if (result.ec == std::errc::result_out_of_range) {
        // Too small a magnitude is zero; too large has no float.
        double wide = 0;
        // The float read does not tell underflow from overflow, so a double decides: 1e-50 is
        // below 1 and gives zero, 1e50 gives nothing. A text such as 1e-400 is beyond double too,
        // and IsBeyondDoubleTiny judges it by its exponent's sign.
        const auto again = std::from_chars(begin, end, wide);
        const bool tiny = again.ec == std::errc{} ? std::fabs(wide) < 1 : IsBeyondDoubleTiny(plain);
        if (!tiny) return std::nullopt;
        return plain.front() == '-' ? -0.0f : 0.0f;
    }
    if (result.ec != std::errc{} || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace BranchSdkExtern
