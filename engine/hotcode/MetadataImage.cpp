#include "engine/hotcode/MetadataImage.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace {
constexpr uint8_t Magic[4] = {'A', 'O', 'T', 'M'};
constexpr size_t FixedHeader = 4 + 2 + 2;  // magic, version, name length

void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
uint16_t GetU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t GetU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
}  // namespace

uint32_t MetadataImage::Checksum(std::span<const uint8_t> bytes) {
    uint32_t h = 2166136261u;
    for (uint8_t b : bytes) {
        h ^= b;
        h *= 16777619u;
    }
    return h;
}

std::vector<uint8_t> MetadataImage::Build(const std::string& assemblyName, std::span<const uint8_t> payload) {
    if (assemblyName.empty() || assemblyName.size() > 0xFFFF)
        throw std::invalid_argument("Metadata assembly name must have 1 to 65535 bytes");
    if (payload.size() > 0xFFFFFFFFu) throw std::invalid_argument("Metadata payload too large");
    std::vector<uint8_t> out(std::begin(Magic), std::end(Magic));
    PutU16(out, Version);
    PutU16(out, static_cast<uint16_t>(assemblyName.size()));
    out.insert(out.end(), assemblyName.begin(), assemblyName.end());
    PutU32(out, static_cast<uint32_t>(payload.size()));
    out.insert(out.end(), payload.begin(), payload.end());
    PutU32(out, Checksum(out));
    return out;
}

std::vector<uint8_t> MetadataImage::Build(const std::string& assemblyName, const std::string& payload) {
    return Build(assemblyName, std::span(reinterpret_cast<const uint8_t*>(payload.data()), payload.size()));
}

MetadataLoadResult MetadataImage::Parse(std::span<const uint8_t> bytes, MetadataImage& out) {
    const size_t size = bytes.size();
    const uint8_t* p = bytes.data();
    if (size > 0 && std::memcmp(p, Magic, std::min<size_t>(size, 4)) != 0) return MetadataLoadResult::InvalidImage;
    if (size < FixedHeader) return MetadataLoadResult::Truncated;
    if (GetU16(p + 4) != Version) return MetadataLoadResult::UnsupportedVersion;
    const size_t nameLength = GetU16(p + 6);
    if (nameLength == 0) return MetadataLoadResult::InvalidImage;
    size_t pos = FixedHeader;
    // Each length is compared with what is left, so no sum can overflow.
    if (size - pos < nameLength + 4) return MetadataLoadResult::Truncated;
    const size_t namePos = pos;
    pos += nameLength;
    const size_t payloadLength = GetU32(p + pos);
    pos += 4;
    if (size - pos < payloadLength) return MetadataLoadResult::Truncated;
    const size_t payloadPos = pos;
    pos += payloadLength;
    if (size - pos < 4) return MetadataLoadResult::Truncated;
    if (size - pos > 4) return MetadataLoadResult::InvalidImage;
    if (GetU32(p + pos) != Checksum(bytes.first(pos))) return MetadataLoadResult::ChecksumMismatch;
    out.assemblyName.assign(reinterpret_cast<const char*>(p + namePos), nameLength);
    out.payload.assign(p + payloadPos, p + payloadPos + payloadLength);
    return MetadataLoadResult::Ok;
}

}  // namespace engine
