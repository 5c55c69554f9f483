#pragma once
#include <map>
#include <string>

#include "engine/json/Fields.h"

namespace packer {

// One component of a stored object: a registered type name and its text fields.
struct ComponentSpec {
    std::string type;
    std::map<std::string, std::string> fields;
    ENGINE_JSON_FIELDS(ComponentSpec, type, fields)
};

}  // namespace packer
