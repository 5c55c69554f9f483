/*
 * Encodes values onto the end of a vector that the caller owns, lowest byte first.
 */
#pragma once
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace engine {

// Appends little-endian integers and length-prefixed strings to a byte vector.
class ByteWriter {
public:
    // Keeps a reference, so the vector must outlive the writer.
    explicit ByteWriter(std::vector<uint8_t>& out) : out_(out) {}

    void U8(uint8_t v) { out_.push_back(v); }
    void U32(uint32_t v) {
        // 513 is written as 01 02 00 00.
        for (int i = 0; i < 4; ++i) out_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void U64(uint64_t v) {
        for (int i = 0; i < 8; ++i) out_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    // Writes no length, so a reader must learn the size another way.
    void Bytes(std::span<const uint8_t> bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }
    void String(std::string_view s) {
        // Checked before anything is appended, so a throw leaves the output unchanged.
        if (s.size() > std::numeric_limits<uint32_t>::max()) throw std::length_error("bundle string too long");
        U32(static_cast<uint32_t>(s.size()));
        out_.insert(out_.end(), s.begin(), s.end());
    }

private:
    std::vector<uint8_t>& out_;
};

}  // namespace engine
