#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

// Fixed facts of the bundle file format, shared by the writer and the reader.
//
// All integers are little-endian; a string is a u32 byte count and its bytes.
// All positions are relative to the bundle's first byte (a file may carry filler
// before it).
//
//   header (HeaderSize bytes):
//     magic "BNDL" | u32 version | u64 toc offset | u64 toc length |
//     u32 entry count | u32 reserved (0)
//   table of contents (at toc offset, exactly toc length bytes):
//     string bundle name, then per entry:
//     u8 kind | string name | u64 data offset | u64 data length
//   data: each entry's bytes, read when the entry is loaded
//     text:            the raw bytes
//     object template: object record
//     scene:           u32 object count, object records
//     manifest:        u32 bundle count, per bundle: string name, u32 count, strings
//   object record: string name, u32 component count, per component:
//     string type name, u32 field count, per field: string key, string value
struct BundleFormat {
    static constexpr std::array<uint8_t, 4> Magic{'B', 'N', 'D', 'L'};
    static constexpr uint32_t Version = 1;
    static constexpr size_t HeaderSize = 32;
    // kind + empty name + offset + length
    static constexpr size_t MinTocEntrySize = 1 + 4 + 8 + 8;
};

}  // namespace engine
