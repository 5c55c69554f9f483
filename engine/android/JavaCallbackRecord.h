#pragma once
#include <string>

namespace engine {

// One native callback sent towards a scene object (recorded when it is sent).
struct JavaCallbackRecord {
    std::string object;
    std::string method;
    std::string text;
};

}  // namespace engine
