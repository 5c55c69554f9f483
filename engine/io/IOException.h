#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// Raised by file streams (a missing file, a read after close).
class IOException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
