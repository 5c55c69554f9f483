#pragma once
#include <cstdint>

namespace ResModule {

// The stored form of a bundle file.
enum class EncryptMode : int32_t {
    None = 0,    // plain (the dependency manifest bundle only)
    Offset = 1,  // filler bytes in front
    Mix = 2,     // scrambled body after a plain header
};

}  // namespace ResModule
