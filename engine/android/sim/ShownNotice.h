#pragma once
#include <cstdint>
#include <string>

namespace engine {

// One on-screen notice that the simulated phone showed.
struct ShownNotice {
    std::string text;
    int32_t duration = 0;  // the notice class's duration constant it was made with
};

}  // namespace engine
