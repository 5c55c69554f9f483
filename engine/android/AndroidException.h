#pragma once
#include <stdexcept>

namespace engine {

// Raised by a bridge call that cannot be made (no such class or method, no
// current activity, a failure on the Java side), as a failed call on a phone would.
class AndroidException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
