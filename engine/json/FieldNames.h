#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

namespace engine::json::detail {

// Field names of a record in visiting order, base fields first.
template <class R>
std::vector<std::string_view> FieldNamesOf(const R& record) {
    std::vector<std::string_view> names;
    record.VisitFields([&](std::string_view name, const auto&) { names.push_back(name); });
    return names;
}

inline constexpr std::size_t NoField = static_cast<std::size_t>(-1);

// The field that a member fills: the exact name first, else the name ignoring letter
// case (IgnoreCase); a base field hidden by a later field of the same name yields the later
// one. NoField when no field matches.
std::size_t MatchMember(const std::vector<std::string_view>& names, std::string_view member);

// True for each field that a later field of the same name hides.
std::vector<bool> HiddenFields(const std::vector<std::string_view>& names);

}  // namespace engine::json::detail
