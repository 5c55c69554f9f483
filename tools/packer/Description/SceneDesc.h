#pragma once
#include <string>
#include <vector>

#include "engine/json/Fields.h"
#include "tools/packer/Description/ObjectDesc.h"

namespace packer {

// A scene entry: the scene name and its root objects.
struct SceneDesc {
    std::string name;
    std::vector<ObjectDesc> objects;
    ENGINE_JSON_FIELDS(SceneDesc, name, objects)
};

}  // namespace packer
