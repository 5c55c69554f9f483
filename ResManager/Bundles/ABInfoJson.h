#pragma once
#include <memory>
#include <string>

#include "ResManager/Bundles/ABInfoDict.h"

namespace ResModule {

// "abinfo.json" text: one object, bundle names to entries, in list order.
class ABInfoJson {
public:
    // None for an empty or null text; throws engine::json::ParseError on bad text.
    static std::shared_ptr<ABInfoDict> Read(const std::string& text);
    // The compact form, members md5, size, assets.
    static std::string Write(const ABInfoDict& dict);
};

}  // namespace ResModule
