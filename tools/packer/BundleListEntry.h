#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Fields.h"

namespace packer {

// One entry of "abinfo.json": the stored file's MD5 and length, and the bundle's
// asset paths sorted ordinally ignoring case.
struct BundleListEntry {
    std::string md5;
    int32_t size = 0;
    std::vector<std::string> assets;
    ENGINE_JSON_FIELDS(BundleListEntry, md5, size, assets)
};

}  // namespace packer
