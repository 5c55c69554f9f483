#pragma once
#include <stdexcept>

namespace gameplayer {

// The player cannot start: a missing or unreadable profile, content or server tree.
class PlayerStartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace gameplayer
