/*
 * Reads and writes the launcher's version and list files, and checks a bundle list against the
 * files on disk. Immediate writes log a failure before they return; a background write is logged
 * once its future is handed to Written. Failed reads give an empty result instead of a default
 * value. The check compares sizes, not contents, and looks in the persistent folder before the
 * package, the order in which the resource manager opens bundles.
 */
#include "ResManager/Launcher/LocalBundleFiles.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "ResManager/Bundles/ABInfoJson.h"
#include "ResManager/Config/ResConfig.h"
#include "ResManager/Server/DecimalText.h"
#include "ResManager/Server/LocalFileName.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/FileSizes.h"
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

// Together with std::equal_to<>, is_transparent lets find take a string_view without building a
// std::string. The standard gives equal text the same hash in both types, so such a lookup finds
// the stored key.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
using SizesByName = std::unordered_map<std::string, uintmax_t, NameHash, std::equal_to<>>;

// The regular files under a folder, by their paths from it ("a/b"), with their sizes.
SizesByName StoredSizes(const std::string& folder) {
    SizesByName sizes;
    // A folder that cannot be opened sets ec and leaves the map empty, without an exception.
    std::error_code ec;
    const std::filesystem::path root(folder);
    for (std::filesystem::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec, so that one file whose type or size cannot be read is skipped
        // without ending the walk.
        std::error_code sizeError;
        if (!it->is_regular_file(sizeError)) continue;
        const auto size = it->file_size(sizeError);
        // generic_string puts forward slashes on every platform, as the keys must equal the names
        // in the list.
        if (!sizeError) sizes.emplace(it->path().lexically_relative(root).generic_string(), size);
    }
    return sizes;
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
    // The JSON is made on the caller's thread and only the finished text is handed over, so the
    // list may change afterwards.
    return engine::AtomicFile::WriteInBackground(path, ABInfoJson::Write(list));
}

bool LocalBundleFiles::Written(const std::string& path, std::future<engine::AtomicFile::Outcome>& write) {
    // get blocks until the write has ended and uses the future up, so each future can be passed
    // here once.
    return Logged(path, write.get());
}

std::vector<std::string> LocalBundleFiles::Untrusted(const ABInfoDict& list,
                                                     const PackagedBundles::Names& otherVersions) {
    // The persistent folder holds what was downloaded, often little, while a packaged
    // list can be long: one walk finds the stored files, and the packaged ones are looked
    // up together, relative to the package folder.
    const auto stored = StoredSizes(ResConfig::GetPathInPersistentData(""));
    // No size means no file and never matches. Listed 500 needs exactly 500 bytes; listed 0 or -1
    // accepts any file. The sign is tested before the cast, which would turn -1 into a huge
    // unsigned number.
    const auto matches = [](std::optional<uintmax_t> size, int64_t listed) {
        return size && (listed <= 0 || *size == static_cast<uintmax_t>(listed));
    };
    std::vector<std::string_view> packaged;
    std::vector<int64_t> packagedSizes;
    std::vector<std::string> untrusted;
    list.ForEach([&](std::string_view name, const ABInfo& info) {
        if (!LocalFileName::StaysInFolder(name)) return;
        // A stored copy decides alone: with the wrong size it is reported even if the packaged
        // file would fit, because the loader would open the stored one.
        if (const auto it = stored.find(name); it != stored.end()) {
            if (!matches(it->second, info.size)) untrusted.emplace_back(name);
            return;
        }
        // Both vectors grow together, so one index serves both. The names are views used after
        // ForEach has ended, so the list must stay unchanged until the function returns.
        packaged.push_back(name);
        packagedSizes.push_back(info.size);
    });
    // A packaged file of another version than listed serves nothing: the bundle is missing.
    const auto sizes = engine::FileSizes::Under(ResConfig::GetPathInPackage(""), packaged);
    for (std::size_t i = 0; i < packaged.size(); ++i)
        if (!matches(sizes[i], packagedSizes[i]) || otherVersions.contains(packaged[i]))
            untrusted.emplace_back(packaged[i]);
    return untrusted;
}

}  // namespace ResModule
