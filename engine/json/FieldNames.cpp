/*
 * Matches member names to record fields by their index in the visiting order. Among fields of the
 * same name the last one wins, and both functions take that rule from LastNamed.
 */
#include "engine/json/FieldNames.h"

#include "engine/text/IgnoreCase.h"

namespace engine::json::detail {

namespace {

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
        // For names "id", "ID", "id" and member "Id", index 0 matches first and LastNamed turns it
        // into 2.
        if (IgnoreCase::Equal(names[i], member)) return LastNamed(names, names[i]);
    }
    return NoField;
}

std::vector<bool> HiddenFields(const std::vector<std::string_view>& names) {
    std::vector<bool> hidden(names.size(), false);
    // Names "a", "b", "a" give true, false, false.
    for (std::size_t i = 0; i < names.size(); ++i) hidden[i] = LastNamed(names, names[i]) != i;
    return hidden;
}

}  // namespace engine::json::detail
