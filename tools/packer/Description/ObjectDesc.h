#pragma once
#include <string>
#include <vector>

#include "engine/json/Fields.h"
#include "tools/packer/Description/ComponentDesc.h"

namespace packer {

struct ObjectDesc {
    std::string name;
    std::vector<ComponentDesc> components;
    ENGINE_JSON_FIELDS(ObjectDesc, name, components)
};

}  // namespace packer
