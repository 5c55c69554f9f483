#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace ResModule {

// Version-2 code packages: each built byte's bits permuted by
// ScrambleFormat::V2BitPermutation, then the tag ".en.v2". Needs no key.
class CodePackageV2 {
public:
    // A package without the tag comes back unchanged.
    static std::vector<uint8_t> Decode(std::span<const uint8_t> src);
    static std::vector<uint8_t> Encode(std::span<const uint8_t> src);
    static bool HasTag(std::span<const uint8_t> src);
    static uint8_t Permute(uint8_t value);
};

}  // namespace ResModule
