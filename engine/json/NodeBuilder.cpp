#include "engine/json/NodeBuilder.h"

#include "engine/json/ParseError.h"

namespace engine::json::detail {

namespace {

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

Node NodeBuilder::Parse(std::string_view text) {
    if (IsBlank(text)) return Node{};
    NodeBuilder builder;
    nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &builder);
    return std::move(builder.root_);
}

Node& NodeBuilder::Add(Node node) {
    if (open_.empty()) {
        root_ = std::move(node);
        return root_;
    }
    Node& parent = *open_.back();
    if (parent.kind == Node::Kind::Array) {
        parent.items.push_back(std::move(node));
        return parent.items.back();
    }
    parent.members.emplace_back(std::move(key_), std::move(node));
    key_.clear();
    return parent.members.back().second;
}

void NodeBuilder::Open(Node::Kind kind) {
    if (open_.size() >= MaxDepth) {
        throw ParseError("malformed JSON: nested deeper than " + std::to_string(MaxDepth) +
                         " levels");
    }
    Node node;
    node.kind = kind;
    open_.push_back(&Add(std::move(node)));
}

bool NodeBuilder::null() {
    Add(Node{});
    return true;
}

bool NodeBuilder::boolean(bool value) {
    Node node;
    node.kind = Node::Kind::Boolean;
    node.boolean = value;
    Add(std::move(node));
    return true;
}

bool NodeBuilder::number_integer(std::int64_t value) {
    Node node;
    node.kind = Node::Kind::Integer;
    node.integer = value;
    node.text = std::to_string(value);
    Add(std::move(node));
    return true;
}

bool NodeBuilder::number_unsigned(std::uint64_t value) {
    Node node;
    node.kind = Node::Kind::Unsigned;
    node.unsignedInteger = value;
    node.text = std::to_string(value);
    Add(std::move(node));
    return true;
}

bool NodeBuilder::number_float(double value, const std::string& literal) {
    Node node;
    node.kind = Node::Kind::Float;
    node.floating = value;
    node.text = literal;
    Add(std::move(node));
    return true;
}

bool NodeBuilder::string(std::string& value) {
    Node node;
    node.kind = Node::Kind::String;
    node.text = std::move(value);
    Add(std::move(node));
    return true;
}

bool NodeBuilder::binary(nlohmann::json::binary_t&) {
    // The text parser never reports binary values.
    Add(Node{});
    return true;
}

bool NodeBuilder::start_object(std::size_t) {
    Open(Node::Kind::Object);
    return true;
}

bool NodeBuilder::key(std::string& name) {
    key_ = std::move(name);
    return true;
}

bool NodeBuilder::end_object() {
    open_.pop_back();
    return true;
}

bool NodeBuilder::start_array(std::size_t) {
    Open(Node::Kind::Array);
    return true;
}

bool NodeBuilder::end_array() {
    open_.pop_back();
    return true;
}

bool NodeBuilder::parse_error(std::size_t, const std::string&,
                              const nlohmann::json::exception& error) {
    // nlohmann's text starts with its own tag ("[json.exception.parse_error.101] ").
    std::string message = error.what();
    if (const auto end = message.find("] "); !message.empty() && message[0] == '[' &&
                                              end != std::string::npos) {
        message.erase(0, end + 2);
    }
    throw ParseError("malformed JSON: " + message);
}

}  // namespace engine::json::detail
