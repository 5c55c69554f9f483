#include "ResManager/Formats/MixForm.h"

#include <algorithm>

#include "ResManager/Formats/ScrambleFormat.h"

namespace ResModule {

void MixForm::Apply(uint8_t code, std::span<uint8_t> bytes, int64_t position) {
    // Bytes below the header length are stored as built.
    const int64_t plain =
        std::clamp<int64_t>(ScrambleFormat::MixHeaderLength - position, 0, static_cast<int64_t>(bytes.size()));
    for (size_t k = static_cast<size_t>(plain); k < bytes.size(); ++k) bytes[k] ^= code;
}

}  // namespace ResModule
