#include "ResManager/Formats/SecurityStream.h"

#include "ResManager/Formats/MixForm.h"

namespace ResModule {

SecurityStream::SecurityStream(uint8_t code, const std::string& path)
    : SecurityStream(code, path, LoaderBufferSize) {}

SecurityStream::SecurityStream(uint8_t code, const std::string& path, size_t bufferSize)
    : engine::FileStream(path, bufferSize), code(code) {}

size_t SecurityStream::Read(std::span<uint8_t> buffer) {
    const int64_t start = Position();
    const size_t read = engine::FileStream::Read(buffer);
    MixForm::Apply(code, buffer.first(read), start);
    return read;
}

}  // namespace ResModule
