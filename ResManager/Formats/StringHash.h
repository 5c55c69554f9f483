#pragma once
#include <cstdint>
#include <string_view>

namespace ResModule {

// The only hash of the resource system: the password hash, a bundle's filler
// length and mix code and a code package's shuffle seed all derive from it, so the
// packer and the app must compute exactly this function over UTF-16 code units.
class StringHash {
public:
    static int32_t Of(std::string_view utf8);
    static int32_t Of(std::u16string_view units);

    // The low eight bits of (hash(name) XOR passwordHash).
    static uint8_t DerivedByte(std::string_view name, int32_t passwordHash) {
        return static_cast<uint8_t>((static_cast<uint32_t>(Of(name)) ^ static_cast<uint32_t>(passwordHash)) & 0xFF);
    }
};

}  // namespace ResModule
