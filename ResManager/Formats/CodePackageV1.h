#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace ResModule {

// Version-1 code packages: the built bytes shuffled by a seeded generator and
// XORed with a running counter, then the tag ".en.v1".
class CodePackageV1 {
public:
    // A package without the tag (a plain one, a version-2 one, or fewer bytes
    // than the tag) comes back unchanged.
    static std::vector<uint8_t> Decode(uint8_t seed, std::span<const uint8_t> src);
    // An empty package gives the bare tag.
    static std::vector<uint8_t> Encode(uint8_t seed, std::span<const uint8_t> src);
    static bool HasTag(std::span<const uint8_t> src);
};

}  // namespace ResModule
