#include "ResManager/Formats/MixForm.h"

#include <algorithm>
#include <cstring>

#include "ResManager/Formats/ScrambleFormat.h"

namespace ResModule {

void MixForm::Apply(uint8_t code, std::span<uint8_t> bytes, int64_t position) {
    // Bytes below the header length are stored as built.
    const int64_t plain =
        std::clamp<int64_t>(ScrambleFormat::MixHeaderLength - position, 0, static_cast<int64_t>(bytes.size()));
    // Eight bytes at a time: the stream unscrambles whole reads of a large bundle.
    uint64_t word = code;
    word |= word << 8;
    word |= word << 16;
    word |= word << 32;
    size_t k = static_cast<size_t>(plain);
    for (; k + 8 <= bytes.size(); k += 8) {
        uint64_t v;
        std::memcpy(&v, bytes.data() + k, 8);
        v ^= word;
        std::memcpy(bytes.data() + k, &v, 8);
    }
    for (; k < bytes.size(); ++k) bytes[k] ^= code;
}

}  // namespace ResModule
