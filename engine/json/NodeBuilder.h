#pragma once
#include <string_view>

#include "engine/json/Node.h"

namespace engine::json::detail {

// Builds the Node tree of a JSON text, keeping each number's literal.
class NodeBuilder {
public:
    // Parses one JSON value; empty or blank text gives a null node. Raises ParseError
    // for malformed text, nesting deeper than JsonDocument::MaxDepth, or text after
    // the value.
    static Node Parse(std::string_view text);
};

}  // namespace engine::json::detail
