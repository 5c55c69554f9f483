#pragma once
#include <string>

#include "engine/json/Fields.h"

namespace packer {

// A text asset taken from a file: its path inside the bundle and the file, relative
// to the description's folder unless absolute.
struct AssetFileDesc {
    std::string name;
    std::string file;
    ENGINE_JSON_FIELDS(AssetFileDesc, name, file)
};

}  // namespace packer
