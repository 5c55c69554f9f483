#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/hotcode/MetadataLoadResult.h"

namespace engine {

// The supplementary-metadata image format (little-endian):
//   "AOTM" | u16 version (1) | u16 name length | name (UTF-8) | u32 payload length |
//   payload | u32 FNV-1a of every byte before it
class MetadataImage {
public:
    static constexpr uint16_t Version = 1;

    std::string assemblyName;
    std::vector<uint8_t> payload;

    // For the packer and tests.
    static std::vector<uint8_t> Build(const std::string& assemblyName, std::span<const uint8_t> payload);
    static std::vector<uint8_t> Build(const std::string& assemblyName, const std::string& payload);
    // Checks every length before reading; Ok fills out.
    static MetadataLoadResult Parse(std::span<const uint8_t> bytes, MetadataImage& out);

    static uint32_t Checksum(std::span<const uint8_t> bytes);
};

}  // namespace engine
