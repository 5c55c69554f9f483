#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/Node.h"

namespace engine::json::detail {

// Builds a Node tree from nlohmann's event parser, keeping each number's literal.
class NodeBuilder {
public:
    // Deeper nesting is refused, so that hostile input cannot exhaust the stack.
    static constexpr std::size_t MaxDepth = 512;

    // Parses one JSON value; empty or blank text gives a null node. Raises ParseError
    // for malformed text or text after the value.
    static Node Parse(std::string_view text);

    // The event interface of nlohmann::json::sax_parse.
    bool null();
    bool boolean(bool value);
    bool number_integer(std::int64_t value);
    bool number_unsigned(std::uint64_t value);
    bool number_float(double value, const std::string& literal);
    bool string(std::string& value);
    bool binary(nlohmann::json::binary_t& value);
    bool start_object(std::size_t elements);
    bool key(std::string& name);
    bool end_object();
    bool start_array(std::size_t elements);
    bool end_array();
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::json::exception& error);

private:
    Node& Add(Node node);
    void Open(Node::Kind kind);

    Node root_;
    std::vector<Node*> open_;
    std::string key_;
};

}  // namespace engine::json::detail
