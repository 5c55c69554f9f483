#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace BranchSdkExtern {

// Bytes read as UTF-8 text.
class Utf8Text {
public:
    // Each malformed sequence (its longest start that could have been well formed, or
    // one stray byte) becomes U+FFFD.
    static std::string Decode(const std::vector<std::uint8_t>& bytes);
};

}  // namespace BranchSdkExtern
