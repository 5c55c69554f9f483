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

}  // namespace engine::json::detail
