/*
 * Decodes integers, strings and counts from a span through one cursor, pos_. Each read checks
 * Remaining before it moves on, and the compound reads put the cursor back if their second check
 * fails.
 */
#include "engine/bundle/ByteReader.h"

namespace engine {

bool ByteReader::U8(uint8_t& out) {
    if (Remaining() < 1) return false;
    out = data_[pos_++];
    return true;
}

bool ByteReader::U32(uint32_t& out) {
    if (Remaining() < 4) return false;
    out = 0;
    // Starts at the highest byte: 01 02 00 00 gives 0x0201, which is 513.
    for (int i = 3; i >= 0; --i) out = (out << 8) | data_[pos_ + static_cast<size_t>(i)];
    pos_ += 4;
    return true;
}

bool ByteReader::U64(uint64_t& out) {
    if (Remaining() < 8) return false;
    out = 0;
    for (int i = 7; i >= 0; --i) out = (out << 8) | data_[pos_ + static_cast<size_t>(i)];
    pos_ += 8;
    return true;
}

bool ByteReader::String(std::string& out) {
    const size_t start = pos_;
    uint32_t length = 0;
    if (!U32(length)) return false;
    if (length > Remaining()) {
        pos_ = start;
        return false;
    }
    out.assign(reinterpret_cast<const char*>(data_.data() + pos_), length);
    pos_ += length;
    return true;
}

bool ByteReader::Count(uint32_t& out, size_t minElementSize) {
    const size_t start = pos_;
    uint32_t count = 0;
    if (!U32(count)) return false;
    // Dividing avoids an overflowing product. With 10 bytes left after the count and elements of
    // at least 4, a count of 2 passes and 3 fails. A minimum of 0 turns the check off.
    if (minElementSize > 0 && count > Remaining() / minElementSize) {
        pos_ = start;
        return false;
    }
    out = count;
    return true;
}

}  // namespace engine
