#pragma once
#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"

namespace engine {

// A progress slider; its value stays within 0..1.
class Slider : public Component {
public:
    float Value() const { return value_; }
    // A value that is no number (0/0 progress) counts as 0.
    void SetValue(float v) { value_ = std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f); }

private:
    float value_ = 0;
};

}  // namespace engine
