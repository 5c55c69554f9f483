#include "sdk/Android/Demo/WebAddressPattern.h"

#include <algorithm>
#include <initializer_list>

#include "sdk/Android/Demo/WordCharacter.h"

namespace pellsdkdemo_nx {

bool WebAddressPattern::Matches(std::string_view text) {
    std::u32string s;
    if (!Decode(text, s)) return false;
    // No part of the pattern takes a line break, so "$" before a final one is the
    // same as matching the text without it.
    if (!s.empty() && s.back() == U'\n') s.pop_back();

    size_t pos = 0;
    for (std::u32string_view scheme : {U"https://", U"http://"}) {
        if (s.compare(0, scheme.size(), scheme) == 0) {
            pos = scheme.size();
            break;
        }
    }
    if (pos == 0) return false;

    // The host runs to the first "/" (no host character is one): labels of [\w-]
    // joined by single dots, at least two of them.
    const size_t hostEnd = std::min(s.find(U'/', pos), s.size());
    int labels = 0;
    size_t labelLength = 0;
    for (size_t i = pos; i < hostEnd; ++i) {
        if (s[i] == U'.') {
            if (labelLength == 0) return false;
            ++labels;
            labelLength = 0;
        } else if (IsHostCharacter(s[i])) {
            ++labelLength;
        } else {
            return false;
        }
    }
    if (labelLength == 0) return false;
    if (++labels < 2) return false;

    // The optional path: "/" and then path characters only.
    for (size_t i = hostEnd + 1; i < s.size(); ++i)
        if (!IsPathCharacter(s[i])) return false;
    return true;
}

bool WebAddressPattern::IsHostCharacter(char32_t c) { return c == U'-' || WordCharacter::Is(c); }

bool WebAddressPattern::IsPathCharacter(char32_t c) {
    switch (c) {
        case U'-': case U' ': case U'.': case U'/': case U'?': case U'%': case U'&': case U'=':
            return true;
        default:
            return WordCharacter::Is(c);
    }
}

bool WebAddressPattern::Decode(std::string_view text, std::u32string& out) {
    out.clear();
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length;
        char32_t c;
        char32_t least;
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, c = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, c = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, c = lead & 0x07, least = 0x10000;
        } else {
            return false;
        }
        if (text.size() - i < static_cast<size_t>(length)) return false;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            c = (c << 6) | (next & 0x3F);
        }
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        out.push_back(c);
        i += length;
    }
    return true;
}

}  // namespace pellsdkdemo_nx
