#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Stream;

// Reads byte ranges of one bundle out of a stream, where the bundle starts at a
// base position. Every range is checked against the stream's length before
// anything is allocated, and data arrives in bounded chunks, so a stream that
// delivers less than it claims costs no more memory than it delivered.
class BundleStreamReader {
public:
    // ownsStream: the reader closes the stream when released (a file it opened);
    // otherwise the stream belongs to whoever opened the bundle from it.
    BundleStreamReader(std::shared_ptr<Stream> stream, uint64_t base, bool ownsStream);
    ~BundleStreamReader();
    BundleStreamReader(const BundleStreamReader&) = delete;
    BundleStreamReader& operator=(const BundleStreamReader&) = delete;

    // Bytes from the base to the stream's end as seen when the reader was made.
    uint64_t Length() const { return length_; }
    bool Contains(uint64_t position, uint64_t length) const {
        return position <= length_ && length <= length_ - position;
    }
    // Reads exactly length bytes at position (relative to the base); false with a
    // reason when the range is outside the bundle, the stream is closed or fails,
    // or the data ends early.
    bool ReadAt(uint64_t position, uint64_t length, std::vector<uint8_t>& out, std::string& error);
    // Lets go of the stream (closing it when owned); later reads fail.
    void Release();

private:
    std::shared_ptr<Stream> stream_;
    uint64_t base_;
    uint64_t length_ = 0;
    bool owns_;
};

}  // namespace engine
