#include "engine/json/Writer.h"

#include <cmath>

#include "engine/json/NumberText.h"

namespace engine::json::detail {

namespace {

bool NeedsNoEscape(std::string_view text) {
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x80 || c == '"' || c == '\\') return false;
    }
    return true;
}

// Printable ASCII goes as it is. Otherwise nlohmann escapes by the JSON rules and
// leaves non-ASCII UTF-8 as it is; broken UTF-8 is replaced rather than failing the
// whole write.
void AppendQuoted(std::string& out, std::string_view text) {
    if (NeedsNoEscape(text)) {
        out += '"';
        out += text;
        out += '"';
        return;
    }
    out += nlohmann::json(std::string(text))
               .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void Writer::NewLine() {
    if (!indented_) return;
    out_ += '\n';
    out_.append(levelHasItems_.size() * 2, ' ');
}

void Writer::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (levelHasItems_.empty()) return;
    if (levelHasItems_.back()) out_ += ',';
    levelHasItems_.back() = true;
    NewLine();
}

void Writer::Key(std::string_view name) {
    if (levelHasItems_.back()) out_ += ',';
    levelHasItems_.back() = true;
    NewLine();
    AppendQuoted(out_, name);
    out_ += indented_ ? ": " : ":";
    afterKey_ = true;
}

void Writer::BeginObject() {
    BeforeValue();
    out_ += '{';
    levelHasItems_.push_back(false);
}

void Writer::BeginArray() {
    BeforeValue();
    out_ += '[';
    levelHasItems_.push_back(false);
}

void Writer::Close(char bracket) {
    const bool hadItems = levelHasItems_.back();
    levelHasItems_.pop_back();
    if (hadItems) NewLine();
    out_ += bracket;
}

void Writer::EndObject() { Close('}'); }

void Writer::EndArray() { Close(']'); }

void Writer::Null() {
    BeforeValue();
    out_ += "null";
}

void Writer::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
}

void Writer::Integer(std::int64_t value) {
    BeforeValue();
    out_ += std::to_string(value);
}

void Writer::Unsigned(std::uint64_t value) {
    BeforeValue();
    out_ += std::to_string(value);
}

void Writer::Float(float value) {
    if (!std::isfinite(value)) return Null();
    BeforeValue();
    out_ += FloatText(value);
}

void Writer::Double(double value) {
    if (!std::isfinite(value)) return Null();
    BeforeValue();
    out_ += DoubleText(value);
}

void Writer::String(std::string_view value) {
    BeforeValue();
    AppendQuoted(out_, value);
}

void Writer::Value(const nlohmann::ordered_json& value) {
    using Type = nlohmann::ordered_json::value_t;
    switch (value.type()) {
        case Type::object:
            BeginObject();
            for (const auto& [name, member] : value.items()) {
                Key(name);
                Value(member);
            }
            EndObject();
            return;
        case Type::array:
            BeginArray();
            for (const auto& item : value) Value(item);
            EndArray();
            return;
        case Type::string: return String(value.get_ref<const std::string&>());
        case Type::boolean: return Bool(value.get<bool>());
        case Type::number_integer: return Integer(value.get<std::int64_t>());
        case Type::number_unsigned: return Unsigned(value.get<std::uint64_t>());
        case Type::number_float: return Double(value.get<double>());
        case Type::null:
        case Type::binary:
        case Type::discarded: return Null();
    }
}

}  // namespace engine::json::detail
