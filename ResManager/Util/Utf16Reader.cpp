#include "ResManager/Util/Utf16Reader.h"

namespace ResModule {

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

char32_t Utf16Reader::DecodeCodePoint() {
    const auto lead = static_cast<unsigned char>(text_[at_++]);
    if (lead < 0x80) return lead;

    size_t extra = 0;
    char32_t cp = 0;
    // Bounds of the first continuation byte rule out overlong forms, surrogates
    // and values above U+10FFFF.
    unsigned char lo = 0x80, hi = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        cp = lead & 0x0F;
        if (lead == 0xE0) lo = 0xA0;
        if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
    } else {
        return Replacement;
    }
    for (size_t i = 0; i < extra; ++i) {
        if (at_ >= text_.size()) return Replacement;
        const auto c = static_cast<unsigned char>(text_[at_]);
        const bool ok = i == 0 ? (c >= lo && c <= hi) : IsContinuation(c);
        if (!ok) return Replacement;  // the bad byte starts the next sequence
        cp = (cp << 6) | (c & 0x3F);
        ++at_;
    }
    return cp;
}

bool Utf16Reader::Next(char16_t& unit) {
    if (pendingLow_ != 0) {
        unit = pendingLow_;
        pendingLow_ = 0;
        return true;
    }
    if (at_ >= text_.size()) return false;
    const char32_t cp = DecodeCodePoint();
    if (cp < 0x10000) {
        unit = static_cast<char16_t>(cp);
        return true;
    }
    const char32_t v = cp - 0x10000;
    unit = static_cast<char16_t>(0xD800 + (v >> 10));
    pendingLow_ = static_cast<char16_t>(0xDC00 + (v & 0x3FF));
    return true;
}

std::u16string Utf16Reader::ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    Utf16Reader reader(utf8);
    char16_t unit;
    while (reader.Next(unit)) out.push_back(unit);
    return out;
}

}  // namespace ResModule
