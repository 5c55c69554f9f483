#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A text cut into its parts.
class TextParts {
public:
    TextParts() = delete;

    // Every part between separators, empty ones included: "a,,b," gives "a", "", "b", "".
    // The separator must not be empty.
    static std::vector<std::string> Split(std::string_view text, std::string_view separator);
};

}  // namespace engine
