#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

// A readable, seekable byte stream (a file opened for reading is one).
class Stream {
public:
    virtual ~Stream() = default;
    virtual int64_t Position() const = 0;
    virtual int64_t Length() const = 0;
    // Moves to an absolute position; throws IOException when it is negative.
    virtual void Seek(int64_t position) = 0;
    // Reads up to buffer.size() bytes at the position and advances; 0 at the end.
    virtual size_t Read(std::span<uint8_t> buffer) = 0;
    virtual bool CanRead() const = 0;
    virtual bool CanWrite() const = 0;
    virtual void Close() = 0;
    virtual bool IsClosed() const = 0;
};

}  // namespace engine
