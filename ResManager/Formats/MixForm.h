#pragma once
#include <cstdint>
#include <span>

namespace ResModule {

// The mix form of a bundle: bytes at file position ScrambleFormat::MixHeaderLength
// or later are XORed with the bundle's code. XOR is its own inverse, so the same
// step scrambles (the packer) and unscrambles (SecurityStream).
class MixForm {
public:
    // Applies the form to bytes that lie at file position `position` on.
    static void Apply(uint8_t code, std::span<uint8_t> bytes, int64_t position);
};

}  // namespace ResModule
