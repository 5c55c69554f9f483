#pragma once
#include <map>
#include <string>

namespace engine {

// Implemented by component types whose values come from a stored object: the
// fields are applied right after the component is added to its object (after its
// creation hook, before its start hook). Derive a component from both its base
// and this interface.
class TemplateFields {
public:
    virtual ~TemplateFields() = default;
    virtual void ApplyFields(const std::map<std::string, std::string>& fields) = 0;
};

}  // namespace engine
