#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include <simdjson.h>

#include "engine/json/Node.h"
#include "engine/json/ParseError.h"

namespace engine::json::detail {

// The ParseError of text that is not JSON.
class MalformedJson : public ParseError {
public:
    using ParseError::ParseError;
};

// One JSON text opened for a single pass of reading, value by value, with the
// on-demand parser: nothing is built that the reader does not ask for. A leading
// byte-order mark is skipped; blank text holds no value. Every fault raises
// ParseError, with "malformed JSON" for text that is not JSON.
class JsonDocument {
public:
    using Value = simdjson::ondemand::value;
    using Type = simdjson::ondemand::json_type;

    // Deeper nesting is refused, so that hostile input cannot exhaust the stack.
    static constexpr std::size_t MaxDepth = 512;

    // `capacity`: the bytes readable at text.data(); when they leave room for the
    // parser's padding, the text is read where it is instead of copied.
    explicit JsonDocument(std::string_view text, std::size_t capacity = 0);
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    bool Blank() const { return blank_; }
    Type RootType();
    // The root object or array (not for a scalar root).
    Value RootValue();
    // The root as a Node tree.
    Node RootNode();
    // Raises ParseError when anything but blanks follows the root value.
    void ExpectEnd();
    // Runs the reading steps; a fault of the text comes out naming its line and column.
    template <class F>
    auto Read(F&& steps) {
        try {
            return steps();
        } catch (const MalformedJson& error) {
            FailAtPlace(error);
        }
    }

    // A string value's content, read in place when it holds no escape (the parser then
    // writes nothing), else unescaped by the parser. Valid while the document lives.
    static std::string_view String(Value& value);
    // A member's name, the same way.
    std::string_view Key(simdjson::ondemand::field& field) const;

    // A value as a Node tree; numbers keep their literal. `depth`: the levels above it.
    static Node ReadNode(Value value, std::size_t depth);

private:
    // Throws ParseError for a nesting level deeper than MaxDepth.
    static void CheckDepth(std::size_t depth);
    [[noreturn]] void FailAtPlace(const MalformedJson& error);

    std::string_view text_;  // as the parser reads it (the copy, when one was made)
    simdjson::padded_string copy_;
    simdjson::ondemand::parser parser_;
    simdjson::ondemand::document doc_;
    bool blank_ = false;
};

// Raises the ParseError of a parser error.
[[noreturn]] void FailMalformed(simdjson::error_code error);

template <class T>
T Take(simdjson::simdjson_result<T>&& result) {
    T value{};
    if (const auto error = std::move(result).get(value)) FailMalformed(error);
    return value;
}

}  // namespace engine::json::detail
