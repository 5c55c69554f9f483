#include "ResManager/Launcher/LocalBundleFiles.h"

#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "ResManager/Bundles/ABInfoJson.h"
#include "ResManager/Config/ResConfig.h"
#include "ResManager/Server/DecimalText.h"
#include "ResManager/Server/LocalFileName.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/json/ParseError.h"

namespace ResModule {

namespace {

bool Logged(const std::string& path, const engine::AtomicFile::Outcome& outcome) {
    if (!outcome.ok) engine::Log::Error("HotUpdate: cannot write " + path + ": " + outcome.error);
    return outcome.ok;
}

bool WriteWhole(const std::string& path, const std::string& text) {
    engine::AtomicFile::Outcome outcome;
    outcome.ok = engine::AtomicFile::Write(path, text, &outcome.error);
    return Logged(path, outcome);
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

std::future<engine::AtomicFile::Outcome> LocalBundleFiles::WriteListInBackground(const std::string& path,
                                                                                const ABInfoDict& list) {
    return engine::AtomicFile::WriteInBackground(path, ABInfoJson::Write(list));
}

bool LocalBundleFiles::Written(const std::string& path, std::future<engine::AtomicFile::Outcome>& write) {
    return Logged(path, write.get());
}

int LocalBundleFiles::DropUntrusted(ABInfoDict& list) {
    std::vector<std::string> untrusted;
    list.ForEach([&](std::string_view view, const ABInfo& info) {
        const std::string name(view);
        if (!LocalFileName::StaysInFolder(name)) return;
        std::error_code ec;  // a missing file, or a folder in its place
        const auto size = std::filesystem::file_size(ResConfig::GetPathToOpen(name), ec);
        if (ec || (info.size > 0 && size != static_cast<uintmax_t>(info.size))) untrusted.push_back(name);
    });
    for (const auto& name : untrusted) list.Remove(name);
    return static_cast<int>(untrusted.size());
}

}  // namespace ResModule
