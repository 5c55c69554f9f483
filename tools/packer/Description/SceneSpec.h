#pragma once
#include <string>
#include <vector>

#include "engine/json/Fields.h"
#include "tools/packer/Description/ObjectSpec.h"

namespace packer {

// A scene entry: the scene name and its root objects.
struct SceneSpec {
    std::string name;
    std::vector<ObjectSpec> objects;
    ENGINE_JSON_FIELDS(SceneSpec, name, objects)
};

}  // namespace packer
