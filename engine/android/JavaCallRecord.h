#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// One call that reached the simulated device.
struct JavaCallRecord {
    std::string kind;       // "call" (instance method), "static" (static method) or "field" (static field)
    std::string className;  // the object's class, or the named class
    std::string method;     // the method's or the field's name
    nlohmann::json args = nlohmann::json::array();  // the arguments, in order (JavaValueJson form)
};

}  // namespace engine
