#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::json::detail {

template <class T> inline constexpr bool IsOptional = false;
template <class T> inline constexpr bool IsOptional<std::optional<T>> = true;

template <class T> inline constexpr bool IsSharedPtr = false;
template <class T> inline constexpr bool IsSharedPtr<std::shared_ptr<T>> = true;

template <class T> inline constexpr bool IsVector = false;
template <class T> inline constexpr bool IsVector<std::vector<T>> = true;

// A list of named values, kept as a JSON object in its own order.
template <class T> inline constexpr bool IsOrderedMap = false;
template <class T> inline constexpr bool IsOrderedMap<std::vector<std::pair<std::string, T>>> = true;

template <class T> inline constexpr bool IsStringMap = false;
template <class T, class Less, class Alloc>
inline constexpr bool IsStringMap<std::map<std::string, T, Less, Alloc>> = true;

template <class T> inline constexpr bool AlwaysFalse = false;

}  // namespace engine::json::detail
