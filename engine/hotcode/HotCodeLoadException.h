#pragma once
#include <stdexcept>

namespace engine {

// Raised when a code package cannot be loaded (not a loadable library, no entry,
// or its entry failed).
class HotCodeLoadException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
