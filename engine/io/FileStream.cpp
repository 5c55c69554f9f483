/*
 * Serves reads from one buffer that is refilled from the file when the position falls outside it.
 * Seek only records a position; the file itself is moved in Read, just before a refill. Seek and
 * Read throw once the stream is closed.
 */
#include "engine/io/FileStream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/io/IOException.h"
#include "engine/io/SystemErrorText.h"

namespace engine {

// A buffer size of 0 is raised to 1, since a refill of no bytes would end every Read at once.
FileStream::FileStream(const std::string& path, size_t bufferSize)
    : path_(path), buffer_(std::max<size_t>(bufferSize, 1)) {
    file_.reset(std::fopen(path.c_str(), "rb"));
    if (!file_) throw IOException("Could not open file \"" + path + "\": " + SystemErrorText(errno));
    if (std::fseek(file_.get(), 0, SEEK_END) != 0) throw IOException("Could not seek in \"" + path + "\"");
    length_ = std::ftell(file_.get());
    std::fseek(file_.get(), 0, SEEK_SET);
}

FileStream::~FileStream() = default;

void FileStream::CheckOpen() const {
    if (closed_) throw IOException("Cannot access a closed file: " + path_);
}

void FileStream::Seek(int64_t position) {
    CheckOpen();
    if (position < 0) throw IOException("Seek before the start of " + path_);
    position_ = position;
}

size_t FileStream::Read(std::span<uint8_t> out) {
    CheckOpen();
    size_t done = 0;
    // A position at or past the length reads nothing, so seeking beyond the end is allowed.
    while (done < out.size() && position_ < length_) {
        const bool inBuffer = position_ >= bufferStart_ &&
                              position_ < bufferStart_ + static_cast<int64_t>(bufferFill_);
        if (!inBuffer) {
            // Take a 5000-byte file with its first 4096 bytes buffered: reading 100 bytes at 4090
            // copies 6, refills with the 904 bytes from 4096 on, then copies the other 94.
            if (std::fseek(file_.get(), static_cast<long>(position_), SEEK_SET) != 0) break;
            bufferStart_ = position_;
            bufferFill_ = std::fread(buffer_.data(), 1, buffer_.size(), file_.get());
            // Nothing came although the length promised more; Read returns what it has so far.
            if (bufferFill_ == 0) break;
        }
        const size_t at = static_cast<size_t>(position_ - bufferStart_);
        const size_t n = std::min(out.size() - done, bufferFill_ - at);
        std::memcpy(out.data() + done, buffer_.data() + at, n);
        done += n;
        position_ += static_cast<int64_t>(n);
    }
    return done;
}

void FileStream::Close() {
    // Closing twice does no harm: resetting an empty handle does nothing.
    file_.reset();
    closed_ = true;
}

}  // namespace engine
