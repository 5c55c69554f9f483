#pragma once
#include <string>
#include <vector>

#include "engine/json/Fields.h"
#include "tools/packer/Description/AssetFileDesc.h"
#include "tools/packer/Description/SceneDesc.h"
#include "tools/packer/Description/TemplateDesc.h"

namespace packer {

// One bundle of the description. packaged: also shipped in the app package.
struct BundleDesc {
    std::string name;
    std::vector<AssetFileDesc> assets;
    std::vector<TemplateDesc> templates;
    std::vector<SceneDesc> scenes;
    std::vector<std::string> dependencies;
    bool packaged = true;
    ENGINE_JSON_FIELDS(BundleDesc, name, assets, templates, scenes, dependencies, packaged)
};

}  // namespace packer
