#pragma once
#include <stdexcept>
#include <string>

namespace engine::json {

// Raised by the readers for malformed JSON, a value of the wrong shape at the top,
// or a member value that its field cannot hold.
class ParseError : public std::runtime_error {
public:
    explicit ParseError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine::json
