#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace ResModule {

// One entry of a bundle list: the stored file's digest and size and the paths of
// the assets it holds, sorted ordinally ignoring case.
struct ABInfo {
    engine::json::Text md5;
    int32_t size = 0;
    std::vector<std::string> assets;

    // Same size, same number of assets and the same digest text; the asset paths
    // themselves are not compared.
    bool Equals(const ABInfo& other) const {
        return other.size == size && other.assets.size() == assets.size() && other.md5 == md5;
    }

    ENGINE_JSON_FIELDS(ABInfo, md5, size, assets)
};

}  // namespace ResModule
