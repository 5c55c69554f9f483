#pragma once
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/json/Fields.h"
#include "engine/json/Text.h"

namespace pellsdk {

// A custom event with parameters of any kind, for the game's code; no operation
// takes it.
struct PellSDKCustomEventInfo {
    engine::json::Text eventName;
    engine::json::Text eventDescribe;
    std::optional<std::map<std::string, nlohmann::ordered_json>> eventParams;

    ENGINE_JSON_FIELDS(PellSDKCustomEventInfo, eventName, eventDescribe, eventParams)
};

}  // namespace pellsdk
