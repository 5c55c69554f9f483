#include "sdk/Android/HWExt/HWPayload.h"

#include "engine/json/Json.h"

namespace pellsdkHWExt {

HWPayload& HWPayload::AddText(std::string name, const engine::json::Text& value) {
    members_.emplace_back(std::move(name), value.value_or(std::string()));
    return *this;
}

HWPayload& HWPayload::AddFlag(std::string name, bool value) {
    members_.emplace_back(std::move(name), value ? "1" : "0");
    return *this;
}

HWPayload& HWPayload::AddNumber(std::string name, int64_t value) {
    members_.emplace_back(std::move(name), std::to_string(value));
    return *this;
}

// The engine's compact writer escapes each text by the JSON rules and keeps the order.
std::string HWPayload::ToJson() const { return engine::json::ToCompactJson(members_); }

}  // namespace pellsdkHWExt
