#pragma once
#include <string>

namespace engine::json::detail {

// The shortest text that reads back as the same value, with ".0" added when it has
// neither a point nor an exponent (6 gives "6.0"). The value must be finite.
std::string FloatText(float value);
std::string DoubleText(double value);

// The double that the float's shortest text denotes (0.1f gives 0.1, not 0.10000000149...).
double FloatAsDouble(float value);

}  // namespace engine::json::detail
