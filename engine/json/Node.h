#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::json::detail {

// A parsed JSON value. Numbers keep their literal text, so that a number can fill a
// text field exactly as it was written (1.50 stays "1.50").
struct Node {
    enum class Kind { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

    Kind kind = Kind::Null;
    bool boolean = false;
    std::int64_t integer = 0;
    std::uint64_t unsignedInteger = 0;
    double floating = 0;
    std::string text;  // a string's content, or a number's literal
    std::vector<Node> items;
    std::vector<std::pair<std::string, Node>> members;

    // Defined after the class: a pair that holds a Node needs the complete type.
    Node();
    Node(const Node&);
    Node(Node&&) noexcept;
    Node& operator=(const Node&);
    Node& operator=(Node&&) noexcept;
    ~Node();

    bool IsNumber() const {
        return kind == Kind::Integer || kind == Kind::Unsigned || kind == Kind::Float;
    }

    // For error messages: the value as it reads in the input, or its kind.
    std::string Describe() const {
        switch (kind) {
            case Kind::Null: return "null";
            case Kind::Boolean: return boolean ? "true" : "false";
            case Kind::Integer:
            case Kind::Unsigned:
            case Kind::Float: return "the number " + text;
            case Kind::String: return "the text \"" + text + "\"";
            case Kind::Array: return "an array";
            case Kind::Object: return "an object";
        }
        return "a value";
    }
};

inline Node::Node() = default;
inline Node::Node(const Node&) = default;
inline Node::Node(Node&&) noexcept = default;
inline Node& Node::operator=(const Node&) = default;
inline Node& Node::operator=(Node&&) noexcept = default;
inline Node::~Node() = default;

}  // namespace engine::json::detail
