#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The known name that a mistyped one most likely meant: the nearest by edit distance
// (letter case ignored), when it is near enough to be a typing slip.
class CloseMatch {
public:
    static std::optional<std::string> Find(std::string_view typed, const std::vector<std::string_view>& known);
    // Insertions, deletions, substitutions and swaps of two neighbours, ASCII case ignored.
    static size_t Distance(std::string_view a, std::string_view b);
};

}  // namespace engine
