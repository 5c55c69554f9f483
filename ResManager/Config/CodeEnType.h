#pragma once
#include <cstdint>

namespace ResModule {

// The stored form of the game's code packages.
enum class CodeEnType : int32_t {
    None = 0,  // plain
    V1 = 1,    // shuffled and XORed, tag ".en.v1"
    V2 = 2,    // bits permuted, tag ".en.v2"
};

}  // namespace ResModule
