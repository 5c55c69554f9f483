#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace packer {

class Md5 {
public:
    // The digest as 32 lower-case hexadecimal digits.
    static std::string Hex(std::span<const uint8_t> bytes);
};

}  // namespace packer
