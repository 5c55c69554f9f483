/*
 * Copies a Node tree, level by level, into an nlohmann::ordered_json value for fields that accept
 * any JSON.
 */
#include "engine/json/ReadValue.h"

namespace engine::json::detail {

nlohmann::ordered_json ToOrderedJson(const Node& node) {
    switch (node.kind) {
        case Node::Kind::Null: return nullptr;
        case Node::Kind::Boolean: return node.boolean;
        case Node::Kind::Integer: return node.integer;
        case Node::Kind::Unsigned: return node.unsignedInteger;
        // The literal is not carried over: 1.50 arrives as the double 1.5.
        case Node::Kind::Float: return node.floating;
        case Node::Kind::String: return node.text;
        case Node::Kind::Array: {
            auto array = nlohmann::ordered_json::array();
            for (const Node& item : node.items) array.push_back(ToOrderedJson(item));
            return array;
        }
        case Node::Kind::Object: {
            auto object = nlohmann::ordered_json::object();
            // A repeated name overwrites the value but keeps its first position.
            for (const auto& [name, member] : node.members) object[name] = ToOrderedJson(member);
            return object;
        }
    }
    return nullptr;
}

}  // namespace engine::json::detail
