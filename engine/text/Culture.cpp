#include "engine/text/Culture.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <utility>

#include "engine/platform/Device.h"

namespace engine {

namespace {

// A language tag ("de-DE") or an ICU locale id ("de_DE"); a name that is neither
// gives the rules of no language or region.
icu::Locale LocaleOf(const std::string& name) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(name, status);
    if (U_FAILURE(status)) locale = icu::Locale(name.c_str());
    return locale.isBogus() ? icu::Locale::getRoot() : locale;
}

std::string SymbolText(const icu::DecimalFormatSymbols& symbols, icu::DecimalFormatSymbols::ENumberFormatSymbol which,
                       const char* fallback) {
    std::string text;
    symbols.getSymbol(which).toUTF8String(text);
    return text.empty() ? fallback : text;
}

}  // namespace

Culture::Culture(std::string name) : name_(std::move(name)) {}

Culture Culture::Current() { return Culture(Device::Instance().culture); }

Culture Culture::Invariant() { return Culture(""); }

std::string Culture::ToLower(std::string_view text) const {
    std::string out;
    icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())))
        .toLower(LocaleOf(name_))
        .toUTF8String(out);
    return out;
}

Culture::NumberSeparators Culture::Separators() const {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(LocaleOf(name_), status);
    if (U_FAILURE(status)) return {".", ","};
    return {SymbolText(symbols, icu::DecimalFormatSymbols::kDecimalSeparatorSymbol, "."),
            SymbolText(symbols, icu::DecimalFormatSymbols::kGroupingSeparatorSymbol, ",")};
}

}  // namespace engine
