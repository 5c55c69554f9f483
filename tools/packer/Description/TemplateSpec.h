#pragma once
#include <string>

#include "engine/json/Fields.h"
#include "tools/packer/Description/ObjectSpec.h"

namespace packer {

// An object template: its asset path and the object it makes.
struct TemplateSpec {
    std::string name;
    ObjectSpec object;
    ENGINE_JSON_FIELDS(TemplateSpec, name, object)
};

}  // namespace packer
