#include "ResManager/Formats/SecurityStream.h"

#include <algorithm>

#include "ResManager/Formats/ScrambleFormat.h"

namespace ResModule {

SecurityStream::SecurityStream(uint8_t code, const std::string& path)
    : SecurityStream(code, path, LoaderBufferSize) {}

SecurityStream::SecurityStream(uint8_t code, const std::string& path, size_t bufferSize)
    : engine::FileStream(path, bufferSize), code(code) {}

size_t SecurityStream::Read(std::span<uint8_t> buffer) {
    const int64_t start = Position();
    const size_t read = engine::FileStream::Read(buffer);
    // Bytes below the header length were stored as built.
    const int64_t plain = std::clamp<int64_t>(ScrambleFormat::MixHeaderLength - start, 0,
                                              static_cast<int64_t>(read));
    for (size_t k = static_cast<size_t>(plain); k < read; ++k) buffer[k] ^= code;
    return read;
}

}  // namespace ResModule
