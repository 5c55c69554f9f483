#include "ResManager/Bundles/PackagedBundles.h"

#include <string>

#include "ResManager/Bundles/ABInfoJson.h"
#include "ResManager/Config/ResConfig.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/json/ParseError.h"

namespace ResModule {

void PackagedBundles::ForEachEntry(const std::function<void(std::string_view name, const ABInfo& entry)>& visit) {
    const std::string path = ResConfig::GetPathInPackage(ResConfig::ABInfoFile);
    std::string text;
    if (!engine::AtomicFile::Read(path, text)) return;
    try {
        ABInfoJson::ForEachEntry(text, visit);
    } catch (const engine::json::ParseError& e) {
        engine::Log::Warning("the packaged bundle list " + path + " cannot be read: " + e.what());
    }
}

}  // namespace ResModule
