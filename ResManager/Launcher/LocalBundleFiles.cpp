#include "ResManager/Launcher/LocalBundleFiles.h"

#include <filesystem>
#include <system_error>

#include "ResManager/Bundles/ABInfoJson.h"
#include "ResManager/Config/ResConfig.h"
#include "ResManager/Server/DecimalText.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/json/ParseError.h"

namespace ResModule {

namespace {

bool WriteWhole(const std::string& path, const std::string& text) {
    std::string error;
    if (engine::AtomicFile::Write(path, text, &error)) return true;
    engine::Log::Error("HotUpdate: cannot write " + path + ": " + error);
    return false;
}

}  // namespace

std::string LocalBundleFiles::VersionPath() { return ResConfig::GetPathInPersistentData(ResConfig::ResVersionFile); }

std::string LocalBundleFiles::ListPath() { return ResConfig::GetPathInPersistentData(ResConfig::ABInfoFile); }

bool LocalBundleFiles::Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::optional<int32_t> LocalBundleFiles::ReadVersion(const std::string& path) {
    std::string text;
    if (!engine::AtomicFile::Read(path, text)) return std::nullopt;
    return DecimalText::ParseInt32(text);
}

std::shared_ptr<ABInfoDict> LocalBundleFiles::ReadList(const std::string& path) {
    std::string text;
    if (!engine::AtomicFile::Read(path, text)) return nullptr;
    try {
        return ABInfoJson::Read(text);
    } catch (const engine::json::ParseError& e) {
        engine::Log::Warning("HotUpdate: the bundle list " + path + " cannot be read: " + e.what());
        return nullptr;
    }
}

bool LocalBundleFiles::WriteVersion(const std::string& path, int32_t version) {
    return WriteWhole(path, std::to_string(version));
}

bool LocalBundleFiles::WriteList(const std::string& path, const ABInfoDict& list) {
    return WriteWhole(path, ABInfoJson::Write(list));
}

}  // namespace ResModule
