#pragma once
#include <vector>

#include "engine/json/Fields.h"
#include "tools/packer/Description/AssetFileSpec.h"

namespace packer {

// Code-package bundle i (named "hotupdateassembly<i>"): its code packages in load
// order, each stored in the description's codeEnType form.
struct CodeBundleSpec {
    std::vector<AssetFileSpec> packages;
    bool packaged = true;
    ENGINE_JSON_FIELDS(CodeBundleSpec, packages, packaged)
};

}  // namespace packer
