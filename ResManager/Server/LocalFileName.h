#pragma once
#include <string_view>

namespace ResModule {

// Names that come from outside (a downloaded bundle list) and become paths below a
// folder of ours.
class LocalFileName {
public:
    // True for a relative name of '/'-separated parts that stays inside its folder:
    // not empty, no leading '/', no empty, "." or ".." part, no backslash and no
    // control character.
    static bool StaysInFolder(std::string_view name);
};

}  // namespace ResModule
