#pragma once
#include "engine/json/Fields.h"
#include "engine/json/Text.h"

namespace pellsdk {

// A language and country pair, for the game's code; no operation takes it.
struct PellSDKLocaleInfo {
    engine::json::Text language;
    engine::json::Text country;

    ENGINE_JSON_FIELDS(PellSDKLocaleInfo, language, country)
};

}  // namespace pellsdk
