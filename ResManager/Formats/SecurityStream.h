#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "engine/io/FileStream.h"

namespace ResModule {

// Reads a mix bundle: every byte at file position ScrambleFormat::MixHeaderLength
// or later is unscrambled with the code, in the reader's own buffer. The result of
// a byte depends only on its position, so reads may seek and come in any amounts.
// Errors of the file stream (a missing file) reach the caller as they are.
class SecurityStream : public engine::FileStream {
public:
    static constexpr size_t LoaderBufferSize = 4096;

    // An existing file opened for reading with the loader's 4096-byte buffer.
    SecurityStream(uint8_t code, const std::string& path);
    SecurityStream(uint8_t code, const std::string& path, size_t bufferSize);

    size_t Read(std::span<uint8_t> buffer) override;
    bool CanWrite() const override { return false; }

protected:
    uint8_t code;
};

}  // namespace ResModule
