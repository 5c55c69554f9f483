#pragma once
#include <nlohmann/json.hpp>

#include "engine/android/JavaValue.h"

namespace engine {

// The JSON form of bridge values in the call log: nothing as null, flags, numbers
// and texts as themselves, an object as {"object": its class name} (null when empty).
class JavaValueJson {
public:
    static nlohmann::json ToJson(const JavaValue& value);
    static nlohmann::json ToJson(const JavaArgs& args);
};

}  // namespace engine
