#pragma once
#include "engine/json/Fields.h"
#include "engine/json/Text.h"

namespace ResModule {

// One launcher text in the six languages; en is also the fallback.
struct HotUpdateLanConfig {
    engine::json::Text en;
    engine::json::Text chs;
    engine::json::Text cht;
    engine::json::Text deu;
    engine::json::Text kr;
    engine::json::Text jp;
    ENGINE_JSON_FIELDS(HotUpdateLanConfig, en, chs, cht, deu, kr, jp)
};

}  // namespace ResModule
