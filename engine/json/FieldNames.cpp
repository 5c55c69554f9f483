#include "engine/json/FieldNames.h"

namespace engine::json::detail {

namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

std::size_t LastNamed(const std::vector<std::string_view>& names, std::string_view name) {
    for (std::size_t i = names.size(); i-- > 0;) {
        if (names[i] == name) return i;
    }
    return NoField;
}

}  // namespace

std::size_t MatchMember(const std::vector<std::string_view>& names, std::string_view member) {
    if (const std::size_t exact = LastNamed(names, member); exact != NoField) return exact;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (EqualsIgnoringCase(names[i], member)) return LastNamed(names, names[i]);
    }
    return NoField;
}

std::vector<bool> HiddenFields(const std::vector<std::string_view>& names) {
    std::vector<bool> hidden(names.size(), false);
    for (std::size_t i = 0; i < names.size(); ++i) hidden[i] = LastNamed(names, names[i]) != i;
    return hidden;
}

}  // namespace engine::json::detail
