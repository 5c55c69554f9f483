/*
 * Reads a JSON text with simdjson's on-demand parser, either handing out single strings, keys and
 * values or copying everything into a Node tree. RootNode sends objects and arrays through the
 * recursive ReadNode and scalars through ScalarNode. The text is read in one forward pass, so
 * ExpectEnd has its meaning only once the root has been read. Parser errors pass through Take to
 * FailMalformed, and Read has FailAtPlace add the line and column.
 */
#include "engine/json/JsonDocument.h"

#include <algorithm>
#include <cstdlib>
#include <type_traits>
#include <utility>

#include "engine/io/AtomicFile.h"

static_assert(engine::AtomicFile::ReadRoomPastEnd >= simdjson::SIMDJSON_PADDING,
              "files read whole must leave the parser its read-ahead room");

namespace engine::json::detail {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view Blanks = " \t\r\n";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The JSON number grammar: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsJsonNumber(std::string_view t) {
    size_t i = 0;
    auto digits = [&] {
        const size_t start = i;
        while (i < t.size() && IsDigit(t[i])) ++i;
        return i > start;
    };
    if (i < t.size() && t[i] == '-') ++i;
    // A leading zero ends the whole part, so 012 stops at index 1 and fails the length check at
    // the end.
    if (i < t.size() && t[i] == '0') {
        ++i;
    } else if (!digits()) {
        return false;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        if (!digits()) return false;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (!digits()) return false;
    }
    return i == t.size();
}

template <class V>
Node NumberNode(V& value) {
    Node node;
    // A value gives its token as it is, the document through a result.
    std::string_view literal;
    if constexpr (std::is_same_v<decltype(value.raw_json_token()), std::string_view>) {
        literal = value.raw_json_token();
    } else {
        literal = Take(value.raw_json_token());
    }
    // The raw token may run on through the blanks before the next token, so "1.50 " is cut to
    // "1.50".
    literal = literal.substr(0, literal.find_last_not_of(Blanks) + 1);
    node.text = std::string(literal);
    simdjson::ondemand::number number;
    if (value.get_number().get(number) == simdjson::SUCCESS) {
        switch (number.get_number_type()) {
            case simdjson::ondemand::number_type::signed_integer:
                node.kind = Node::Kind::Integer;
                node.integer = number.get_int64();
                return node;
            case simdjson::ondemand::number_type::unsigned_integer:
                node.kind = Node::Kind::Unsigned;
                node.unsignedInteger = number.get_uint64();
                return node;
            default:
                node.kind = Node::Kind::Float;
                node.floating = number.get_double();
                return node;
        }
    }
    // Numbers beyond a double or a 64-bit integer are still numbers; their literal
    // serves a text field, and a numeric field finds them out of range.
    if (!IsJsonNumber(literal)) throw MalformedJson("malformed JSON: invalid number " + node.text);
    // A literal such as 1e400 becomes infinity here, which ReadInteger and ReadFloating report as
    // out of range.
    node.kind = Node::Kind::Float;
    node.floating = std::strtod(node.text.c_str(), nullptr);
    return node;
}

// V is a Value, or the document itself for a scalar root, which simdjson does not give out as a
// value.
template <class V>
Node ScalarNode(V& value, JsonDocument::Type type) {
    Node node;
    switch (type) {
        case JsonDocument::Type::number: return NumberNode(value);
        case JsonDocument::Type::string:
            node.kind = Node::Kind::String;
            if constexpr (std::is_same_v<V, JsonDocument::Value>) {
                node.text = std::string(JsonDocument::String(value));
            } else {
                node.text = std::string(Take(value.get_string()));
            }
            return node;
        case JsonDocument::Type::boolean:
            node.kind = Node::Kind::Boolean;
            node.boolean = Take(value.get_bool());
            return node;
        case JsonDocument::Type::null:
            // The type was judged by the first letter, so a misspelt null is only found out here;
            // node is already Null by default.
            if (!Take(value.is_null())) FailMalformed(simdjson::N_ATOM_ERROR);
            return node;
        default: FailMalformed(simdjson::TAPE_ERROR);
    }
}

}  // namespace

// Throws MalformedJson and not a plain ParseError, because Read catches just that type to add the
// place.
void FailMalformed(simdjson::error_code error) {
    throw MalformedJson(std::string("malformed JSON: ") + simdjson::error_message(error));
}

JsonDocument::JsonDocument(std::string_view text, std::size_t capacity) {
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
        capacity = capacity >= ByteOrderMark.size() ? capacity - ByteOrderMark.size() : 0;
    }
    // Blank text never reaches the parser, so doc_ stays unopened and callers must ask Blank()
    // before reading.
    if (text.find_first_not_of(Blanks) == std::string_view::npos) {
        blank_ = true;
        return;
    }
    simdjson::padded_string_view input;
    // When the text is read in place, the caller's buffer must outlive this object, since text_
    // and the parser point into it. The default capacity of 0 leads to the copy.
    if (capacity >= text.size() + simdjson::SIMDJSON_PADDING) {
        input = simdjson::padded_string_view(text.data(), text.size(), capacity);
        text_ = text;
    } else {
        copy_ = simdjson::padded_string(text);
        input = copy_;
        text_ = std::string_view(copy_.data(), copy_.size());
    }
    // An error here leaves the constructor outside Read and so carries no line or column.
    doc_ = Take(parser_.iterate(input));
}

void JsonDocument::FailAtPlace(const MalformedJson& error) {
    const char* at = nullptr;
    const char* base = text_.data();
    if (doc_.current_location().get(at) != simdjson::SUCCESS || at < base || at > base + text_.size()) throw error;
    const std::string_view before(base, static_cast<size_t>(at - base));
    const size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
    const size_t lineStart = before.rfind('\n');
    // Columns start at 1 and count bytes: with nine bytes before the place and the last LF at
    // offset 1, the column is 9 - 2 + 1 = 8.
    const size_t column = before.size() - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    throw MalformedJson(std::string(error.what()) + " at line " + std::to_string(line) + ", column " +
                        std::to_string(column));
}

JsonDocument::Type JsonDocument::RootType() { return Take(doc_.type()); }

JsonDocument::Value JsonDocument::RootValue() { return Take(doc_.get_value()); }

Node JsonDocument::RootNode() {
    const Type type = RootType();
    if (type == Type::object || type == Type::array) return ReadNode(RootValue(), 0);
    return ScalarNode(doc_, type);
}

// After the root has been read, a location is available only while tokens remain, so success means
// trailing text, as in {} 1.
void JsonDocument::ExpectEnd() {
    const char* at = nullptr;
    if (doc_.current_location().get(at) == simdjson::SUCCESS) {
        throw MalformedJson("malformed JSON: text after the value");
    }
}

std::string_view JsonDocument::String(Value& value) {
    std::string_view token = value.raw_json_token();
    token = token.substr(0, token.find_last_not_of(Blanks) + 1);
    // Without a backslash the content equals the bytes between the quotes, so a view of the input
    // will do; otherwise get_string decodes it.
    if (token.size() >= 2 && token.front() == '"' && token.back() == '"' &&
        token.find('\\') == std::string_view::npos) {
        Take(value.get_raw_json_string());  // moves past the value; nothing is copied
        return token.substr(1, token.size() - 2);
    }
    return Take(value.get_string());
}

std::string_view JsonDocument::Key(simdjson::ondemand::field& field) const {
    const char* start = field.key().raw();
    const char* end = text_.data() + text_.size();
    if (start >= text_.data() && start < end) {
        const std::string_view rest(start, static_cast<size_t>(end - start));
        // The view starts just past the opening quote. In a\"b the first quote found is the
        // escaped one, but the backslash before it sends the name to unescaped_key.
        const size_t quote = rest.find('"');
        if (quote != std::string_view::npos && rest.substr(0, quote).find('\\') == std::string_view::npos) {
            return rest.substr(0, quote);
        }
    }
    return Take(field.unescaped_key());
}

void JsonDocument::CheckDepth(std::size_t depth) {
    // The root has depth 0, so 512 nested containers pass and the 513th raises; scalars are not
    // counted, as ReadNode returns them earlier.
    if (depth >= MaxDepth) {
        throw MalformedJson("malformed JSON: nested deeper than " + std::to_string(MaxDepth) + " levels");
    }
}

Node JsonDocument::ReadNode(Value value, std::size_t depth) {
    const Type type = Take(value.type());
    if (type != Type::object && type != Type::array) return ScalarNode(value, type);
    CheckDepth(depth);
    Node node;
    if (type == Type::array) {
        node.kind = Node::Kind::Array;
        for (auto item : Take(value.get_array())) node.items.push_back(ReadNode(Take(std::move(item)), depth + 1));
        return node;
    }
    node.kind = Node::Kind::Object;
    for (auto member : Take(value.get_object())) {
        auto field = Take(std::move(member));
        // The name is copied before reading the value moves the parser on. Repeated names stay
        // here as separate members.
        std::string name(Take(field.unescaped_key()));
        node.members.emplace_back(std::move(name), ReadNode(field.value(), depth + 1));
    }
    return node;
}

}  // namespace engine::json::detail
