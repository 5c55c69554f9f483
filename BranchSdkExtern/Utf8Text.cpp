#include "BranchSdkExtern/Utf8Text.h"

namespace BranchSdkExtern {

std::string Utf8Text::Decode(const std::vector<std::uint8_t>& bytes) {
    static constexpr char replacement[] = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(bytes.size());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        const std::uint8_t lead = bytes[i];
        if (lead < 0x80) {
            out.push_back(static_cast<char>(lead));
            ++i;
            continue;
        }
        // The length of the sequence and the range its second byte must lie in
        // (which rules out overlong forms, surrogates and values above U+10FFFF).
        std::size_t length = 0;
        std::uint8_t low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        }
        if (length == 0) {
            out += replacement;
            ++i;
            continue;
        }
        std::size_t good = 1;  // bytes of the sequence that fit so far
        while (good < length && i + good < n) {
            const std::uint8_t b = bytes[i + good];
            const std::uint8_t lo = good == 1 ? low : 0x80;
            const std::uint8_t hi = good == 1 ? high : 0xBF;
            if (b < lo || b > hi) break;
            ++good;
        }
        if (good == length) {
            out.append(reinterpret_cast<const char*>(bytes.data() + i), length);
        } else {
            out += replacement;
        }
        i += good;
    }
    return out;
}

}  // namespace BranchSdkExtern
