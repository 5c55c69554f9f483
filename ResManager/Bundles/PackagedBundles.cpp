#include "ResManager/Bundles/PackagedBundles.h"

#include <string>
#include <string_view>

#include "ResManager/Bundles/ABInfoJson.h"
#include "ResManager/Config/ResConfig.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/json/ParseError.h"

namespace ResModule {

PackagedBundles::Names PackagedBundles::OtherVersions(const ABInfoDict& list) {
    Names names;
    const std::string path = ResConfig::GetPathInPackage(ResConfig::ABInfoFile);
    std::string text;
    if (!engine::AtomicFile::Read(path, text)) return names;
    try {
        ABInfoJson::ForEachEntry(text, [&](std::string_view name, const ABInfo& packaged) {
            if (const ABInfo* listed = list.Find(name); listed && !packaged.Equals(*listed)) names.emplace(name);
        });
    } catch (const engine::json::ParseError& e) {
        engine::Log::Warning("the packaged bundle list " + path + " cannot be read: " + e.what());
    }
    return names;
}

}  // namespace ResModule
