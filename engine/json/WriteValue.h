#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/json/FieldNames.h"
#include "engine/json/Fields.h"
#include "engine/json/NumberText.h"
#include "engine/json/Traits.h"
#include "engine/json/Writer.h"

namespace engine::json::detail {

template <class T>
inline constexpr bool IsText = std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>;

// Calls emit(name, field) for every field that no later field of the same name hides.
template <Record R, class Emit>
void VisitWrittenFields(const R& record, Emit&& emit) {
    const auto hidden = HiddenFields(FieldNamesOf(record));
    std::size_t index = 0;
    record.VisitFields([&](std::string_view name, const auto& field) {
        if (!hidden[index++]) emit(name, field);
    });
}

template <class T>
void WriteTo(Writer& writer, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::is_enum_v<T>) {
        WriteTo(writer, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        writer.Integer(value);
    } else if constexpr (std::is_integral_v<T>) {
        writer.Unsigned(value);
    } else if constexpr (std::is_same_v<T, float>) {
        writer.Float(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        writer.Double(static_cast<double>(value));
    } else if constexpr (IsText<T>) {
        writer.String(value);
    } else if constexpr (IsOptional<T> || IsSharedPtr<T>) {
        if (value) {
            WriteTo(writer, *value);
        } else {
            writer.Null();
        }
    } else if constexpr (IsOrderedMap<T> || IsStringMap<T>) {
        writer.BeginObject();
        for (const auto& [name, member] : value) {
            writer.Key(name);
            WriteTo(writer, member);
        }
        writer.EndObject();
    } else if constexpr (IsVector<T>) {
        writer.BeginArray();
        for (const auto& item : value) WriteTo(writer, static_cast<const typename T::value_type&>(item));
        writer.EndArray();
    } else if constexpr (std::is_same_v<T, nlohmann::ordered_json>) {
        writer.Value(value);
    } else if constexpr (Record<T>) {
        writer.BeginObject();
        VisitWrittenFields(value, [&](std::string_view name, const auto& field) {
            writer.Key(name);
            WriteTo(writer, field);
        });
        writer.EndObject();
    } else {
        static_assert(AlwaysFalse<T>, "not a kind of field that JSON records support");
    }
}

template <class T>
nlohmann::ordered_json ToValue(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_integral_v<T>) {
        return value;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return nullptr;
        if constexpr (std::is_same_v<T, float>) return FloatAsDouble(value);
        return static_cast<double>(value);
    } else if constexpr (IsText<T>) {
        return std::string(value);
    } else if constexpr (IsOptional<T> || IsSharedPtr<T>) {
        if (!value) return nullptr;
        return ToValue(*value);
    } else if constexpr (IsOrderedMap<T> || IsStringMap<T>) {
        auto object = nlohmann::ordered_json::object();
        for (const auto& [name, member] : value) object[name] = ToValue(member);
        return object;
    } else if constexpr (IsVector<T>) {
        auto array = nlohmann::ordered_json::array();
        for (const auto& item : value) array.push_back(ToValue(static_cast<const typename T::value_type&>(item)));
        return array;
    } else if constexpr (std::is_same_v<T, nlohmann::ordered_json>) {
        return value;
    } else if constexpr (Record<T>) {
        auto object = nlohmann::ordered_json::object();
        VisitWrittenFields(value, [&](std::string_view name, const auto& field) {
            object[std::string(name)] = ToValue(field);
        });
        return object;
    } else {
        static_assert(AlwaysFalse<T>, "not a kind of field that JSON records support");
    }
}

}  // namespace engine::json::detail
