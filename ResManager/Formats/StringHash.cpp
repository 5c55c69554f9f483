#include "ResManager/Formats/StringHash.h"

#include "engine/text/Utf16.h"

namespace ResModule {

namespace {

// Even units feed h1 and odd units h2; a U+0000 unit ends the text.
template <class NextUnit>
int32_t Compute(NextUnit next) {
    uint32_t h1 = 5381, h2 = 5381;
    char16_t unit = 0;
    for (;;) {
        if (!next(unit) || unit == 0) break;
        h1 = ((h1 << 5) + h1) ^ unit;
        if (!next(unit) || unit == 0) break;
        h2 = ((h2 << 5) + h2) ^ unit;
    }
    return static_cast<int32_t>(h1 + h2 * 1566083941u);
}

}  // namespace

int32_t StringHash::Of(std::string_view utf8) { return Of(engine::Utf16::FromUtf8(utf8)); }

int32_t StringHash::Of(std::u16string_view units) {
    size_t at = 0;
    return Compute([&](char16_t& unit) {
        if (at >= units.size()) return false;
        unit = units[at++];
        return true;
    });
}

}  // namespace ResModule
