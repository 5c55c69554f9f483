#pragma once
#include <string>

#include "engine/json/Fields.h"
#include "tools/packer/Description/ObjectDesc.h"

namespace packer {

// An object template: its asset path and the object it makes.
struct TemplateDesc {
    std::string name;
    ObjectDesc object;
    ENGINE_JSON_FIELDS(TemplateDesc, name, object)
};

}  // namespace packer
