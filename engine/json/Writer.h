#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::json::detail {

// Lays out JSON text token by token, compact (no blanks at all) or indented ("{" alone
// on its line, two blanks per level, `"name": value`, LF line ends, none after the end).
class Writer {
public:
    explicit Writer(bool indented) : indented_(indented) {}

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view name);

    void Null();
    void Bool(bool value);
    void Integer(std::int64_t value);
    void Unsigned(std::uint64_t value);
    // Non-finite numbers have no JSON form and are written as null.
    void Float(float value);
    void Double(double value);
    void String(std::string_view value);
    void Value(const nlohmann::ordered_json& value);

    void Reserve(std::size_t bytes) { out_.reserve(bytes); }
    std::string Take() { return std::move(out_); }

private:
    void BeforeValue();
    void NewLine();
    void Close(char bracket);

    bool indented_;
    bool afterKey_ = false;
    std::vector<bool> levelHasItems_;
    std::string out_;
};

}  // namespace engine::json::detail
