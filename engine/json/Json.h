#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/Fields.h"
#include "engine/json/NodeBuilder.h"
#include "engine/json/ParseError.h"
#include "engine/json/ReadValue.h"
#include "engine/json/Text.h"
#include "engine/json/WriteValue.h"

// The JSON record rules: records (see Fields.h) to JSON text and back.
//
// Reading: each member fills the field of its exact name, else of its name ignoring
// letter case (IgnoreCase); other members are skipped; fields without a member keep
// what the constructor gave them. A text field also takes a number, as its literal
// ("-303", "1.50", "-0", even "1.0e400", which no double holds); an integer field
// also takes a text holding an integer ("112") or a whole number written with a point
// (1.0); null leaves a Text, optional or shared_ptr empty.
// Empty or blank text, or the JSON null, gives nullptr. Malformed text, text after the
// value, a value of the wrong shape or one that its field cannot hold (null or 1.5 for
// an integer, an integer out of range, a number for a bool) raises ParseError.
//
// Writing: every field, hidden base fields left out; absent texts as null; float and
// double as the shortest text that reads back the same, with ".0" added to a whole
// number (6 gives 6.0); enumerations as their numbers; non-ASCII UTF-8 as it is.

namespace engine::json {

namespace detail {

template <class T>
std::shared_ptr<T> ReadTop(std::string_view text) {
    const Node root = NodeBuilder::Parse(text);
    if (root.kind == Node::Kind::Null) return nullptr;
    auto value = std::make_shared<T>();
    ReadInto(root, *value, Path{});
    return value;
}

}  // namespace detail

// One JSON object into a new record; nullptr for empty, blank or "null" text.
template <Record R>
std::shared_ptr<R> ReadRecord(std::string_view text) {
    return detail::ReadTop<R>(text);
}

// A JSON array of values (records, texts, numbers, ...).
template <class T>
std::shared_ptr<std::vector<T>> ReadList(std::string_view text) {
    return detail::ReadTop<std::vector<T>>(text);
}

// A JSON object of values by member name.
template <class T>
std::shared_ptr<std::map<std::string, T>> ReadMap(std::string_view text) {
    return detail::ReadTop<std::map<std::string, T>>(text);
}

// Like ReadMap, keeping the members' order; a repeated name replaces the earlier value.
template <class T>
std::shared_ptr<std::vector<std::pair<std::string, T>>> ReadOrderedMap(std::string_view text) {
    return detail::ReadTop<std::vector<std::pair<std::string, T>>>(text);
}

// The indented request form: "{" alone on the first line, two blanks per level,
// `"name": value`, LF line ends and no LF after the closing brace.
template <class T>
std::string ToIndentedJson(const T& value) {
    detail::Writer writer(true);
    detail::WriteTo(writer, value);
    return writer.Take();
}

// No blanks at all: {"md5":"..","size":3}.
template <class T>
std::string ToCompactJson(const T& value) {
    detail::Writer writer(false);
    detail::WriteTo(writer, value);
    return writer.Take();
}

// The same members as a JSON value; a float becomes the double of its shortest text.
template <class T>
nlohmann::ordered_json ToJsonValue(const T& value) {
    return detail::ToValue(value);
}

}  // namespace engine::json
