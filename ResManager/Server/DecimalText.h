#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace ResModule {

// Version numbers kept as text: a decimal integer with white space around it and
// an optional leading sign ("12\n", " -3 ", "+7").
class DecimalText {
public:
    // None for anything else, and for a number outside the 32-bit range.
    static std::optional<int32_t> ParseInt32(std::string_view text);
    static bool IsBlank(std::string_view text);
};

}  // namespace ResModule
