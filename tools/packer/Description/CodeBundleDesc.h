#pragma once
#include <vector>

#include "engine/json/Fields.h"
#include "tools/packer/Description/AssetFileDesc.h"

namespace packer {

// Code-package bundle i (named "hotupdateassembly<i>"): its code packages in load
// order, each stored in the description's codeEnType form.
struct CodeBundleDesc {
    std::vector<AssetFileDesc> packages;
    bool packaged = true;
    ENGINE_JSON_FIELDS(CodeBundleDesc, packages, packaged)
};

}  // namespace packer
