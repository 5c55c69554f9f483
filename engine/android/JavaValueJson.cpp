#include "engine/android/JavaValueJson.h"

#include <type_traits>

#include "engine/android/JavaObject.h"

namespace engine {

nlohmann::json JavaValueJson::ToJson(const JavaValue& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<T, std::shared_ptr<JavaObject>>) {
                if (!v) return nullptr;
                return nlohmann::json{{"object", v->ClassName()}};
            } else {
                return v;
            }
        },
        value);
}

nlohmann::json JavaValueJson::ToJson(const JavaArgs& args) {
    auto out = nlohmann::json::array();
    for (auto& a : args) out.push_back(ToJson(a));
    return out;
}

}  // namespace engine
