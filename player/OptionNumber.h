#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace gameplayer {

// The numbers of the command line, read whole: a text that is not one number, or a
// number no double or 64-bit integer holds, gives none, so that the option can be
// refused in words.
class OptionNumber {
public:
    // A finite decimal number ("2", "0.5", "1e3").
    static std::optional<double> Finite(std::string_view text);
    // A decimal whole number.
    static std::optional<int64_t> Whole(std::string_view text);
};

}  // namespace gameplayer
