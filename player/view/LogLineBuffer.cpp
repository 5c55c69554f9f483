/*
 * Cuts streamed text at line breaks and passes each line to onLine_. No put area is set, so single
 * characters arrive through overflow; an unfinished line waits in line_ across writes.
 */
#include "player/view/LogLineBuffer.h"

namespace gameplayer {

LogLineBuffer::int_type LogLineBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    xsputn(&ch, 1);
    return c;
}

std::streamsize LogLineBuffer::xsputn(const char* s, std::streamsize n) {
    for (std::streamsize i = 0; i < n; ++i) {
        if (s[i] == '\n') {
            onLine_(line_);
            line_.clear();
        } else {
            line_ += s[i];
        }
    }
    return n;
}

}  // namespace gameplayer
