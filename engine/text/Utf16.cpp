/*
 * Converts between UTF-8 and UTF-16 through ICU. The conversions share one helper that measures
 * first and then fills a string of exactly that size; each supplies only its own ICU call as a
 * lambda. Two of them put U+FFFD in place of malformed input, the strict one gives no result
 * instead, and the repair is a round trip through UTF-16.
 */
#include "engine/text/Utf16.h"

#include <unicode/ustring.h>

#include <climits>
#include <stdexcept>

namespace engine {

namespace {

constexpr UChar32 Replacement = 0xFFFD;

// ICU sizes are 32-bit; a longer text cannot be converted in one call.
int32_t Length(size_t size) {
    if (size > static_cast<size_t>(INT32_MAX)) throw std::length_error("text too long to convert");
    return static_cast<int32_t>(size);
}

// Runs an ICU conversion twice: once to learn the length, once into the result.
template <class Out, class Convert>
bool Convert2(Out& out, Convert convert) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    convert(nullptr, 0, &length, &status);
    // With no room given, ICU reports an overflow for a result that is not empty, so here that
    // status is the expected one. Another failure, such as a malformed sequence in the strict
    // conversion, leaves the result empty.
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return false;
    out.resize(static_cast<size_t>(length));
    // ICU functions do nothing when the status passed in is already a failure, so the overflow
    // must be cleared.
    status = U_ZERO_ERROR;
    // There is no room for a terminating NUL; ICU reports that as a warning, which U_SUCCESS
    // accepts.
    convert(out.data(), length, &length, &status);
    return U_SUCCESS(status);
}

}  // namespace

std::u16string Utf16::FromUtf8(std::string_view utf8) {
    std::u16string out;
    Convert2(out, [&](char16_t* dest, int32_t capacity, int32_t* length, UErrorCode* status) {
        u_strFromUTF8WithSub(dest, capacity, length, utf8.data(), Length(utf8.size()), Replacement, nullptr, status);
    });
    return out;
}

std::optional<std::u16string> Utf16::FromWellFormedUtf8(std::string_view utf8) {
    std::u16string out;
    const bool ok = Convert2(out, [&](char16_t* dest, int32_t capacity, int32_t* length, UErrorCode* status) {
        u_strFromUTF8(dest, capacity, length, utf8.data(), Length(utf8.size()), status);
    });
    if (!ok) return std::nullopt;
    return out;
}

std::string Utf16::ToUtf8(std::u16string_view units) {
    std::string out;
    Convert2(out, [&](char* dest, int32_t capacity, int32_t* length, UErrorCode* status) {
        u_strToUTF8WithSub(dest, capacity, length, units.data(), Length(units.size()), Replacement, nullptr, status);
    });
    return out;
}

std::string Utf16::RepairUtf8(std::string_view bytes) { return ToUtf8(FromUtf8(bytes)); }

}  // namespace engine
