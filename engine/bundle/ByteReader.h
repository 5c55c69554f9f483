#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace engine {

// Bounds-checked little-endian reads over a byte range. Every read fails (returns
// false, leaves the position) instead of running past the end.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> data) : data_(data) {}

    size_t Remaining() const { return data_.size() - pos_; }
    bool AtEnd() const { return pos_ == data_.size(); }

    bool U8(uint8_t& out);
    bool U32(uint32_t& out);
    bool U64(uint64_t& out);
    bool String(std::string& out);
    // A count of elements that each take at least minElementSize bytes; fails when
    // that many could not fit in what remains, so callers may reserve safely.
    bool Count(uint32_t& out, size_t minElementSize);

private:
    std::span<const uint8_t> data_;
    size_t pos_ = 0;
};

}  // namespace engine
