/*
 * Declares a file stream that keeps its own position apart from that of the C file, so that small
 * reads and short seeks can be met from memory. The buffer fields describe which stretch of the
 * file is held, and closing releases the file but leaves the path, position and length readable.
 */
#pragma once
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Stream.h"

namespace engine {

// A buffered read-only stream over an existing file. Throws IOException when the
// file cannot be opened.
class FileStream : public Stream {
public:
    static constexpr size_t DefaultBufferSize = 4096;

    explicit FileStream(const std::string& path, size_t bufferSize = DefaultBufferSize);
    ~FileStream() override;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    int64_t Position() const override { return position_; }
    int64_t Length() const override { return length_; }
    void Seek(int64_t position) override;
    size_t Read(std::span<uint8_t> buffer) override;
    bool CanRead() const override { return !closed_; }
    bool CanWrite() const override { return false; }
    void Close() override;
    bool IsClosed() const override { return closed_; }
    const std::string& Path() const { return path_; }

private:
    struct FileCloser {
        void operator()(std::FILE* f) const { if (f) std::fclose(f); }
    };
    // Throws IOException, naming the path, once Close has run.
    void CheckOpen() const;

    std::string path_;
    std::unique_ptr<std::FILE, FileCloser> file_;
    std::vector<uint8_t> buffer_;
    int64_t bufferStart_ = 0;  // file position of buffer_[0]
    // Count of valid bytes in buffer_; 0 at first, so the first read always loads.
    size_t bufferFill_ = 0;
    // Where the next Read starts; never negative, but it may lie past length_.
    int64_t position_ = 0;
    // Measured once at opening, so bytes appended later are not read.
    int64_t length_ = 0;
    bool closed_ = false;
};

}  // namespace engine
