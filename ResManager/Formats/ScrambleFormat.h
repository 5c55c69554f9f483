#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace ResModule {

// Fixed constants of the stored forms, shared by the app and the packer.
struct ScrambleFormat {
    // A mix bundle keeps its first bytes as built, so its header stays readable.
    static constexpr int64_t MixHeaderLength = 32;
    // Filler in front of an offset bundle: 0 to 63 bytes.
    static constexpr uint32_t OffsetMask = 63;

    static constexpr std::string_view CodeV1Tag = ".en.v1";
    static constexpr std::string_view CodeV2Tag = ".en.v2";
    static constexpr size_t TagLength = 6;

    // Version-2 bit permutation: bit i of a stored byte is bit V2BitPermutation[i]
    // of the built byte. It is its own inverse, so one table encodes and decodes.
    static constexpr std::array<uint8_t, 8> V2BitPermutation{2, 5, 0, 7, 6, 1, 4, 3};
};

static_assert(ScrambleFormat::CodeV1Tag.size() == ScrambleFormat::TagLength);
static_assert(ScrambleFormat::CodeV2Tag.size() == ScrambleFormat::TagLength);
static_assert([] {
    for (size_t i = 0; i < 8; ++i)
        if (ScrambleFormat::V2BitPermutation[ScrambleFormat::V2BitPermutation[i]] != i) return false;
    return true;
}(), "the version-2 permutation must be its own inverse");

}  // namespace ResModule
