#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::json::detail {

// Where a value sits inside the text being read; a chain on the stack, rendered only
// when a read fails.
struct Path {
    const Path* parent = nullptr;
    std::string_view member;
    std::size_t index = 0;
    bool isIndex = false;

    Path Member(std::string_view name) const { return Path{this, name, 0, false}; }
    Path Index(std::size_t i) const { return Path{this, {}, i, true}; }

    std::string ToString() const;
    // Raises a ParseError that names this place.
    [[noreturn]] void Fail(const std::string& problem) const;
};

}  // namespace engine::json::detail
