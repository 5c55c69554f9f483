/*
 * Turns a parsed Node tree into C++ values, with the static type of the target choosing the
 * conversion. ReadInto branches on that type at compile time, calls itself for elements and
 * members, and hands records to ReadFields, which matches member names to fields before converting
 * their values. Each step down extends the Path on the stack, so that a ParseError can name the
 * member. Compound values are built aside and moved into the target at the end, so a failed
 * ReadInto leaves its target as it was.
 */
#pragma once
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/json/FieldNames.h"
#include "engine/json/Fields.h"
#include "engine/json/Node.h"
#include "engine/json/Path.h"
#include "engine/json/Traits.h"

namespace engine::json::detail {

nlohmann::ordered_json ToOrderedJson(const Node& node);

template <class T>
void ReadInto(const Node& node, T& out, const Path& path);

template <class I>
I ReadInteger(const Node& node, const Path& path) {
    switch (node.kind) {
        case Node::Kind::Integer:
            if (std::in_range<I>(node.integer)) return static_cast<I>(node.integer);
            break;
        case Node::Kind::Unsigned:
            if (std::in_range<I>(node.unsignedInteger)) return static_cast<I>(node.unsignedInteger);
            break;
        case Node::Kind::Float: {
            // A whole number written with a point or exponent (1.0, 1e2) still counts.
            constexpr double exactLimit = 9007199254740992.0;  // 2^53
            const double value = node.floating;
            if (std::trunc(value) != value) path.Fail("expected an integer, got " + node.Describe());
            // The bound is tested first because casting a double beyond int64_t is undefined, and
            // infinity passes the trunc test above. 1e2 gives 100, while 1e16 counts as out of
            // range even for a 64-bit field.
            if (std::fabs(value) < exactLimit &&
                std::in_range<I>(static_cast<std::int64_t>(value))) {
                return static_cast<I>(static_cast<std::int64_t>(value));
            }
            break;
        }
        case Node::Kind::String: {
            I value{};
            const char* begin = node.text.data();
            const char* end = begin + node.text.size();
            // from_chars skips no blanks and takes no plus sign, and the whole text must be used:
            // "112" passes, while " 112", "12a" and an empty text are refused.
            const auto result = std::from_chars(begin, end, value);
            if (result.ec == std::errc{} && result.ptr == end && begin != end) return value;
            // A well-formed integer that is too large, such as "300" for an 8-bit field, goes on
            // to the range error at the end.
            if (result.ec != std::errc::result_out_of_range || result.ptr != end) {
                path.Fail("expected an integer, got " + node.Describe());
            }
            break;
        }
        default: path.Fail("expected an integer, got " + node.Describe());
    }
    path.Fail(node.Describe() + " is out of range");
}

template <class F>
F ReadFloating(const Node& node, const Path& path) {
    if (!node.IsNumber()) path.Fail("expected a number, got " + node.Describe());
    // Read from the literal, so that a float gets the float nearest to what was written.
    F value{};
    const char* begin = node.text.data();
    const char* end = begin + node.text.size();
    const auto result = std::from_chars(begin, end, value);
    if (result.ec == std::errc{}) return value;
    // from_chars reports overflow and underflow alike, so the size decides: for a float, 1e-50
    // becomes 0 and 1e39 raises.
    const double approximate = node.kind == Node::Kind::Float ? node.floating
                               : node.kind == Node::Kind::Integer
                                   ? static_cast<double>(node.integer)
                                   : static_cast<double>(node.unsignedInteger);
    if (std::fabs(approximate) < 1) return static_cast<F>(approximate);  // underflow to 0
    path.Fail(node.Describe() + " is out of range");
}

inline std::string ReadString(const Node& node, const Path& path) {
    // Null raises here; for a Text it does not arrive, since the optional branch of ReadInto takes
    // it first.
    if (node.kind == Node::Kind::String || node.IsNumber()) return node.text;
    path.Fail("expected a text, got " + node.Describe());
}

template <Record R>
void ReadFields(const Node& node, R& record, const Path& path) {
    if (node.kind != Node::Kind::Object) path.Fail("expected an object, got " + node.Describe());
    const auto names = FieldNamesOf(static_cast<const R&>(record));
    std::vector<const Node*> values(names.size(), nullptr);
    for (const auto& [name, value] : node.members) {
        if (const std::size_t field = MatchMember(names, name); field != NoField) {
            // The last member that matches a field wins, and earlier ones are dropped before
            // conversion, so their values cannot raise.
            values[field] = &value;
        }
    }
    std::size_t index = 0;
    record.VisitFields([&](std::string_view name, auto& field) {
        // index advances for missing members too, which keeps it in step with names; this relies
        // on VisitFields visiting in the order that FieldNamesOf lists.
        if (const Node* value = values[index++]) ReadInto(*value, field, path.Member(name));
    });
}

template <class T>
void ReadInto(const Node& node, T& out, const Path& path) {
    // bool is tested before the integral branch, which would also accept it and then take numbers.
    if constexpr (std::is_same_v<T, bool>) {
        if (node.kind != Node::Kind::Boolean) path.Fail("expected true or false, got " + node.Describe());
        out = node.boolean;
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(node, path));
    } else if constexpr (std::is_integral_v<T>) {
        out = ReadInteger<T>(node, path);
    } else if constexpr (std::is_floating_point_v<T>) {
        out = ReadFloating<T>(node, path);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = ReadString(node, path);
    } else if constexpr (IsOptional<T>) {
        if (node.kind == Node::Kind::Null) {
            out.reset();
        } else {
            typename T::value_type value{};
            ReadInto(node, value, path);
            out = std::move(value);
        }
    } else if constexpr (IsSharedPtr<T>) {
        if (node.kind == Node::Kind::Null) {
            out.reset();
        } else {
            auto value = std::make_shared<typename T::element_type>();
            ReadInto(node, *value, path);
            out = std::move(value);
        }
    } else if constexpr (IsOrderedMap<T>) {
        // This branch stands before IsVector because such a map is itself a vector of pairs, which
        // would otherwise expect an array.
        if (node.kind != Node::Kind::Object) path.Fail("expected an object, got " + node.Describe());
        T result;
        // The keys are views of the names in node, which stay put while result grows and moves its
        // strings. Members a:1, b:2, a:3 give a:3, b:2.
        std::unordered_map<std::string_view, std::size_t> positions;
        for (const auto& [name, member] : node.members) {
            typename T::value_type::second_type value{};
            ReadInto(member, value, path.Member(name));
            // A repeated name replaces the earlier value in its place.
            if (const auto it = positions.find(name); it != positions.end()) {
                result[it->second].second = std::move(value);
            } else {
                positions.emplace(name, result.size());
                result.emplace_back(name, std::move(value));
            }
        }
        out = std::move(result);
    } else if constexpr (IsVector<T>) {
        if (node.kind != Node::Kind::Array) path.Fail("expected an array, got " + node.Describe());
        T result;
        result.reserve(node.items.size());
        for (std::size_t i = 0; i < node.items.size(); ++i) {
            typename T::value_type value{};
            ReadInto(node.items[i], value, path.Index(i));
            result.push_back(std::move(value));
        }
        out = std::move(result);
    } else if constexpr (IsStringMap<T>) {
        if (node.kind != Node::Kind::Object) path.Fail("expected an object, got " + node.Describe());
        T result;
        for (const auto& [name, member] : node.members) {
            typename T::mapped_type value{};
            ReadInto(member, value, path.Member(name));
            // The last of several equal names wins, but the earlier ones were converted as well
            // and can raise.
            result.insert_or_assign(name, std::move(value));
        }
        out = std::move(result);
    } else if constexpr (std::is_same_v<T, nlohmann::ordered_json>) {
        out = ToOrderedJson(node);
    } else if constexpr (Record<T>) {
        // A fresh record replaces what out held, so missing members get the defaults of T itself,
        // not values set by an enclosing record.
        T record{};
        ReadFields(node, record, path);
        out = std::move(record);
    } else {
        // The condition depends on T, so it fails only when this branch is compiled for an
        // unsupported type.
        static_assert(AlwaysFalse<T>, "not a kind of field that JSON records support");
    }
}

}  // namespace engine::json::detail
