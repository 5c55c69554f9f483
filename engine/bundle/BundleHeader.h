#pragma once
#include <cstdint>

namespace engine {

// The fixed-size start of a bundle file.
struct BundleHeader {
    uint32_t version = 0;
    uint64_t tocOffset = 0;
    uint64_t tocLength = 0;
    uint32_t entryCount = 0;
};

}  // namespace engine
