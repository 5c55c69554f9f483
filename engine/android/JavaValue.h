#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class JavaObject;

// An argument or result of a call across the Android bridge: nothing (void or a
// null reference), a flag, an integer, a long, a double, a text, or an object.
using JavaValue = std::variant<std::monostate, bool, int32_t, int64_t, double, std::string, std::shared_ptr<JavaObject>>;
using JavaArgs = std::vector<JavaValue>;

}  // namespace engine
