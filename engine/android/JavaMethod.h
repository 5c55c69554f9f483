#pragma once
#include <functional>

#include "engine/android/JavaValue.h"

namespace engine {

// A method on the simulated Java side: its body and, when it is fixed, how many
// parameters it takes (a call with another count fails as a missing method would).
struct JavaMethod {
    static constexpr int AnyParameterCount = -1;
    using Body = std::function<JavaValue(const JavaArgs&)>;

    Body body;
    int parameterCount = AnyParameterCount;
};

}  // namespace engine
