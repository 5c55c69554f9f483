/*
 * Turns floating-point values into their shortest round-trip decimal text, and a float into the
 * double which that text denotes.
 */
#include "engine/json/NumberText.h"

#include <charconv>
#include <system_error>

namespace engine::json::detail {

namespace {

template <class F>
std::string ShortestText(F value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    // The n matches inf and nan, which therefore get no suffix; 1e+30 is left alone because of its
    // e.
    if (text.find_first_of(".eEn") == std::string::npos) text += ".0";
    return text;
}

}  // namespace

std::string FloatText(float value) { return ShortestText(value); }

std::string DoubleText(double value) { return ShortestText(value); }

double FloatAsDouble(float value) {
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double result = value;
    std::from_chars(buffer, written.ptr, result);
    return result;
}

}  // namespace engine::json::detail
