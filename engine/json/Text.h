#pragma once
#include <optional>
#include <string>

namespace engine::json {

// A text field of a record: an absent text (written as null) is distinct from "".
using Text = std::optional<std::string>;

}  // namespace engine::json
