#pragma once
#include <map>
#include <string>

namespace engine {

// One component of a stored object: the registered type name and its text fields.
struct TemplateComponent {
    std::string typeName;
    std::map<std::string, std::string> fields;

    bool operator==(const TemplateComponent&) const = default;
};

}  // namespace engine
