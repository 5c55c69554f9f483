#include "sdk/Android/Demo/WebAddressPattern.h"

#include "engine/text/TextPattern.h"

namespace pellsdkdemo_nx {

namespace {

// \w spelled out: the regular expressions' own \w also takes other marks and
// joiners.
#define WORD "\\p{L}\\p{Mn}\\p{Nd}\\p{Pc}"
constexpr char16_t Pattern[] = u"^http(s)?://([" WORD "-]+\\.)+[" WORD "-]+(/[" WORD "- ./?%&=]*)?$";
#undef WORD

}  // namespace

bool WebAddressPattern::Matches(std::string_view text) {
    static const engine::TextPattern pattern(Pattern);
    return pattern.Finds(text);
}

}  // namespace pellsdkdemo_nx
