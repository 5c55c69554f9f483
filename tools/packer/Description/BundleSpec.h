#pragma once
#include <string>
#include <vector>

#include "engine/json/Fields.h"
#include "tools/packer/Description/AssetFileSpec.h"
#include "tools/packer/Description/SceneSpec.h"
#include "tools/packer/Description/TemplateSpec.h"

namespace packer {

// One bundle of the description. packaged: also shipped in the app package.
struct BundleSpec {
    std::string name;
    std::vector<AssetFileSpec> assets;
    std::vector<TemplateSpec> templates;
    std::vector<SceneSpec> scenes;
    std::vector<std::string> dependencies;
    bool packaged = true;
    ENGINE_JSON_FIELDS(BundleSpec, name, assets, templates, scenes, dependencies, packaged)
};

}  // namespace packer
