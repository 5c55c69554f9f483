#pragma once
#include <string>
#include <vector>

#include "engine/json/Fields.h"
#include "tools/packer/Description/ComponentSpec.h"

namespace packer {

struct ObjectSpec {
    std::string name;
    std::vector<ComponentSpec> components;
    ENGINE_JSON_FIELDS(ObjectSpec, name, components)
};

}  // namespace packer
