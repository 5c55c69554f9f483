#include "sdk/Android/Demo/WebAddressPattern.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <memory>

#include "engine/text/Utf16.h"

namespace pellsdkdemo_nx {

namespace {

// \w spelled out: the regular expressions' own \w also takes other marks and
// joiners.
#define WORD "\\p{L}\\p{Mn}\\p{Nd}\\p{Pc}"
constexpr char16_t Pattern[] = u"^http(s)?://([" WORD "-]+\\.)+[" WORD "-]+(/[" WORD "- ./?%&=]*)?$";
#undef WORD

// Compiled once; a compiled pattern serves any number of matchers. Without
// UREGEX_UNIX_LINES "$" would also match before "\r" and the other line ends.
const icu::RegexPattern* Compiled() {
    static const std::unique_ptr<icu::RegexPattern> pattern = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::RegexPattern> p(icu::RegexPattern::compile(icu::UnicodeString(Pattern), UREGEX_UNIX_LINES,
                                                                        status));
        if (U_FAILURE(status)) p.reset();
        return p;
    }();
    return pattern.get();
}

}  // namespace

bool WebAddressPattern::Matches(std::string_view text) {
    const auto units = engine::Utf16::FromWellFormedUtf8(text);
    const icu::RegexPattern* pattern = Compiled();
    if (!units || !pattern) return false;
    const icu::UnicodeString input(false, units->data(), static_cast<int32_t>(units->size()));
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(input, status));
    if (U_FAILURE(status)) return false;
    const bool found = matcher->find(status);
    return U_SUCCESS(status) && found;
}

}  // namespace pellsdkdemo_nx
