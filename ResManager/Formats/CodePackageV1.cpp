#include "ResManager/Formats/CodePackageV1.h"

#include <algorithm>
#include <utility>

#include "ResManager/Formats/ScrambleFormat.h"
#include "ResManager/Formats/SubtractiveRandom.h"

namespace ResModule {

bool CodePackageV1::HasTag(std::span<const uint8_t> src) {
    const auto tag = ScrambleFormat::CodeV1Tag;
    return src.size() >= tag.size() &&
           std::equal(tag.begin(), tag.end(), src.end() - static_cast<std::ptrdiff_t>(tag.size()),
                      [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; });
}

std::vector<uint8_t> CodePackageV1::Decode(uint8_t seed, std::span<const uint8_t> src) {
    if (!HasTag(src)) return {src.begin(), src.end()};
    const int64_t n = static_cast<int64_t>(src.size() - ScrambleFormat::TagLength);
    std::vector<uint8_t> out(static_cast<size_t>(n));
    for (int64_t t = 0; t < n; ++t)
        out[static_cast<size_t>(t)] = src[static_cast<size_t>(t)] ^ static_cast<uint8_t>((seed + t) & 255);
    SubtractiveRandom random(seed);
    for (int64_t t = n - 2; t >= 0; --t) {
        const int64_t u = random.Next(t, n);
        std::swap(out[static_cast<size_t>(t)], out[static_cast<size_t>(u)]);
    }
    return out;
}

std::vector<uint8_t> CodePackageV1::Encode(uint8_t seed, std::span<const uint8_t> src) {
    const int64_t n = static_cast<int64_t>(src.size());
    std::vector<uint8_t> out(src.begin(), src.end());
    out.reserve(src.size() + ScrambleFormat::TagLength);
    // Every draw is taken before any swap, in the decoder's order, so that the
    // decoder can undo the swaps backwards.
    SubtractiveRandom random(seed);
    std::vector<int64_t> draws(n > 1 ? static_cast<size_t>(n - 1) : 0);
    for (int64_t t = n - 2; t >= 0; --t) draws[static_cast<size_t>(t)] = random.Next(t, n);
    for (int64_t t = 0; t <= n - 2; ++t)
        std::swap(out[static_cast<size_t>(t)], out[static_cast<size_t>(draws[static_cast<size_t>(t)])]);
    for (int64_t t = 0; t < n; ++t) out[static_cast<size_t>(t)] ^= static_cast<uint8_t>((seed + t) & 255);
    for (const char c : ScrambleFormat::CodeV1Tag) out.push_back(static_cast<uint8_t>(c));
    return out;
}

}  // namespace ResModule
