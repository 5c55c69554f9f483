#include "ResManager/Bundles/ABInfoJson.h"

namespace ResModule {

std::shared_ptr<ABInfoDict> ABInfoJson::Read(const std::string& text) {
    auto entries = engine::json::ReadOrderedMap<ABInfo>(text);
    if (!entries) return nullptr;
    return std::make_shared<ABInfoDict>(ABInfoDict::FromEntries(*entries));
}

std::string ABInfoJson::Write(const ABInfoDict& dict) { return engine::json::ToCompactJson(dict.Entries()); }

}  // namespace ResModule
