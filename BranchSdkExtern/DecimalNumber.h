#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/text/Culture.h"

namespace BranchSdkExtern {

// Numbers in the game's order texts and role reports: integers by fixed rules,
// amounts with the decimal and group separators of a culture.
class DecimalNumber {
public:
    // Optional blanks around, an optional sign, decimal digits; nothing when the text
    // is not such a number or lies outside the 32-bit range.
    static std::optional<std::int32_t> ParseInt32(std::string_view text);
    // Optional blanks around, an optional sign, digits with group separators before the
    // decimal separator, an optional decimal separator with digits and an optional
    // exponent; nothing when the text is not such a number or its value is not a
    // finite 32-bit float.
    static std::optional<float> ParseFloat(std::string_view text, const engine::Culture::NumberSeparators& separators);
};

}  // namespace BranchSdkExtern
