#include "engine/text/TextPattern.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include "engine/text/Utf16.h"

namespace engine {

struct TextPattern::Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;
};

TextPattern::TextPattern(std::u16string_view pattern) : compiled_(std::make_unique<Compiled>()) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text(false, pattern.data(), static_cast<int32_t>(pattern.size()));
    // Without UREGEX_UNIX_LINES "$" would also match before "\r" and the other line ends.
    compiled_->pattern.reset(icu::RegexPattern::compile(text, UREGEX_UNIX_LINES, status));
    if (U_FAILURE(status)) compiled_->pattern.reset();
}

TextPattern::~TextPattern() = default;

bool TextPattern::Finds(std::string_view text) const {
    const auto units = Utf16::FromWellFormedUtf8(text);
    if (!units || !compiled_->pattern) return false;
    const icu::UnicodeString input(false, units->data(), static_cast<int32_t>(units->size()));
    UErrorCode status = U_ZERO_ERROR;
    // A compiled pattern serves any number of matchers.
    const std::unique_ptr<icu::RegexMatcher> matcher(compiled_->pattern->matcher(input, status));
    if (U_FAILURE(status)) return false;
    const bool found = matcher->find(status);
    return U_SUCCESS(status) && found;
}

}  // namespace engine
