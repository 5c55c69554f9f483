#pragma once
#include <string>

#include "engine/json/Fields.h"
#include "engine/json/Text.h"
#include "engine/json/Json.h"

namespace pellsdk {

// The base of the request records: every record carries free extension data.
struct PellSDKBaseInfo {
    engine::json::Text extData;

    virtual ~PellSDKBaseInfo() = default;

    // The record as request JSON: every field of its whole type, base fields first,
    // in the indented form.
    virtual std::string ToRequestJson() const { return engine::json::ToIndentedJson(*this); }

    ENGINE_JSON_FIELDS(PellSDKBaseInfo, extData)
};

}  // namespace pellsdk
