#pragma once
#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/io/IOException.h"
#include "engine/io/Stream.h"

namespace bundletest {

// A readable stream over bytes in memory; it counts reads, can be cut short after
// a bundle was opened from it, and refuses reads once closed.
class MemoryStream : public engine::Stream {
public:
    explicit MemoryStream(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)), length_(bytes_.size()) {}

    int64_t Position() const override { return position_; }
    int64_t Length() const override { return static_cast<int64_t>(length_); }
    void Seek(int64_t position) override {
        if (closed_) throw engine::IOException("closed");
        if (position < 0) throw engine::IOException("negative seek");
        position_ = position;
    }
    size_t Read(std::span<uint8_t> buffer) override {
        if (closed_) throw engine::IOException("closed");
        ++reads;
        const auto pos = static_cast<size_t>(position_);
        if (pos >= bytes_.size()) return 0;
        const size_t n = std::min(buffer.size(), bytes_.size() - pos);
        std::memcpy(buffer.data(), bytes_.data() + pos, n);
        position_ += static_cast<int64_t>(n);
        return n;
    }
    bool CanRead() const override { return !closed_; }
    bool CanWrite() const override { return false; }
    void Close() override { closed_ = true; }
    bool IsClosed() const override { return closed_; }

    // Drops the data from size on while still claiming the old length.
    void CutDataTo(size_t size) { bytes_.resize(std::min(size, bytes_.size())); }

    int reads = 0;

private:
    std::vector<uint8_t> bytes_;
    size_t length_;
    int64_t position_ = 0;
    bool closed_ = false;
};

}  // namespace bundletest
