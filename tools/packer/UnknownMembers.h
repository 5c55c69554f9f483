#pragma once
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/FieldNames.h"
#include "engine/json/Fields.h"
#include "engine/json/Traits.h"
#include "engine/text/CloseMatch.h"

namespace packer {

// The members of a JSON value that no field of the record it is read into takes
// (the record reader skips them, so a misspelt member would silently do nothing).
// Each is given by its path ("bundles[1].asets"), with the field it most likely
// meant ("did you mean \"assets\"?").
class UnknownMembers {
public:
    template <class T>
    static void Collect(const nlohmann::ordered_json& value, const std::string& path, std::vector<std::string>& out) {
        using namespace engine::json::detail;
        if constexpr (engine::json::Record<T>) {
            if (!value.is_object()) return;
            T record{};
            const auto names = FieldNamesOf(record);
            for (const auto& item : value.items()) {
                const std::string& key = item.key();
                const auto& member = item.value();
                const std::string at = path.empty() ? key : path + "." + key;
                const size_t field = MatchMember(names, key);
                if (field == NoField) {
                    const auto match = engine::CloseMatch::Find(key, names);
                    out.push_back("\"" + at + "\"" + (match ? " (did you mean \"" + *match + "\"?)" : ""));
                    continue;
                }
                size_t index = 0;
                record.VisitFields([&](std::string_view, auto& f) {
                    if (index++ == field) Collect<std::remove_cvref_t<decltype(f)>>(member, at, out);
                });
            }
        } else if constexpr (IsVector<T>) {
            if (!value.is_array()) return;
            for (size_t i = 0; i < value.size(); ++i)
                Collect<typename T::value_type>(value[i], path + "[" + std::to_string(i) + "]", out);
        } else if constexpr (IsOptional<T>) {
            Collect<typename T::value_type>(value, path, out);
        }
    }
};

}  // namespace packer
