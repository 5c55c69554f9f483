#pragma once
#include <string>

#include "engine/json/Fields.h"
#include "engine/json/Json.h"

// Declares a request record's own fields after its base's, and writes the record's
// request JSON by its dynamic type, so that a derived record passed where its base is
// taken still travels whole.
#define PELLSDK_INFO_FIELDS(Type, Base, ...)                                      \
    ENGINE_JSON_FIELDS_WITH_BASE(Type, Base __VA_OPT__(, ) __VA_ARGS__)           \
    std::string ToRequestJson() const override { return engine::json::ToIndentedJson(*this); }
