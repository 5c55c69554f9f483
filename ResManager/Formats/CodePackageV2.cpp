#include "ResManager/Formats/CodePackageV2.h"

#include <algorithm>
#include <array>

#include "ResManager/Formats/ScrambleFormat.h"

namespace ResModule {

namespace {

constexpr std::array<uint8_t, 256> MakeTable() {
    std::array<uint8_t, 256> table{};
    for (int v = 0; v < 256; ++v) {
        int out = 0;
        for (int bit = 0; bit < 8; ++bit)
            if (v & (1 << ScrambleFormat::V2BitPermutation[static_cast<size_t>(bit)])) out |= 1 << bit;
        table[static_cast<size_t>(v)] = static_cast<uint8_t>(out);
    }
    return table;
}

constexpr std::array<uint8_t, 256> Table = MakeTable();

}  // namespace

uint8_t CodePackageV2::Permute(uint8_t value) { return Table[value]; }

bool CodePackageV2::HasTag(std::span<const uint8_t> src) {
    const auto tag = ScrambleFormat::CodeV2Tag;
    return src.size() >= tag.size() &&
           std::equal(tag.begin(), tag.end(), src.end() - static_cast<std::ptrdiff_t>(tag.size()),
                      [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; });
}

std::vector<uint8_t> CodePackageV2::Decode(std::span<const uint8_t> src) {
    if (!HasTag(src)) return {src.begin(), src.end()};
    std::vector<uint8_t> out(src.size() - ScrambleFormat::TagLength);
    for (size_t i = 0; i < out.size(); ++i) out[i] = Table[src[i]];
    return out;
}

std::vector<uint8_t> CodePackageV2::Encode(std::span<const uint8_t> src) {
    std::vector<uint8_t> out;
    out.reserve(src.size() + ScrambleFormat::TagLength);
    for (const uint8_t b : src) out.push_back(Table[b]);
    for (const char c : ScrambleFormat::CodeV2Tag) out.push_back(static_cast<uint8_t>(c));
    return out;
}

}  // namespace ResModule
