#include "ResManager/Bundles/PackagedBundles.h"

#include <string>

#include "ResManager/Bundles/ABInfoJson.h"
#include "ResManager/Config/ResConfig.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/json/ParseError.h"

namespace ResModule {

std::shared_ptr<ABInfoDict> PackagedBundles::ReadList() {
    const std::string path = ResConfig::GetPathInPackage(ResConfig::ABInfoFile);
    std::string text;
    if (!engine::AtomicFile::Read(path, text)) return std::make_shared<ABInfoDict>();
    try {
        if (auto list = ABInfoJson::Read(text)) return list;
    } catch (const engine::json::ParseError& e) {
        engine::Log::Warning("the packaged bundle list " + path + " cannot be read: " + e.what());
    }
    return std::make_shared<ABInfoDict>();
}

}  // namespace ResModule
