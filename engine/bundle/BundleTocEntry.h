#pragma once
#include <cstdint>
#include <string>

#include "engine/bundle/BundleEntryKind.h"

namespace engine {

// One entry of a bundle's table of contents: where an asset's data lies.
struct BundleTocEntry {
    BundleEntryKind kind = BundleEntryKind::Text;
    std::string name;
    uint64_t offset = 0;
    uint64_t length = 0;
};

}  // namespace engine
