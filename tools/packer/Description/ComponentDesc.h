#pragma once
#include <map>
#include <string>

#include "engine/json/Fields.h"

namespace packer {

// One component of a stored object: a registered type name and its text fields.
struct ComponentDesc {
    std::string type;
    std::map<std::string, std::string> fields;
    ENGINE_JSON_FIELDS(ComponentDesc, type, fields)
};

}  // namespace packer
