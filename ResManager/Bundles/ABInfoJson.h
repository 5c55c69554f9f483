#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ResManager/Bundles/ABInfoDict.h"

namespace ResModule {

// "abinfo.json" text: one object, bundle names to entries, in list order.
class ABInfoJson {
public:
    // None for an empty or null text; throws engine::json::ParseError on bad text.
    static std::shared_ptr<ABInfoDict> Read(const std::string& text);
    // Reads the entries one at a time, in list order, by the same rules, and hands
    // each on; keeps no list, for a list that is only looked through. Nothing for an
    // empty or null text; throws as Read does.
    static void ForEachEntry(const std::string& text,
                             const std::function<void(std::string_view name, const ABInfo& entry)>& visit);
    // The compact form, members md5, size, assets.
    static std::string Write(const ABInfoDict& dict);
};

}  // namespace ResModule
