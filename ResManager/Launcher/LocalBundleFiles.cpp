#include "ResManager/Launcher/LocalBundleFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A folder held open, for look-ups relative to it; fd is negative when it cannot be opened.
struct OpenFolder {
    explicit OpenFolder(const std::string& path) : fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~OpenFolder() {
        if (fd >= 0) ::close(fd);
    }
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    // The size of a regular file under the folder; nothing when there is none.
    std::optional<uintmax_t> RegularFileSize(const std::string& name) const {
        struct stat st;
        if (fd < 0 || ::fstatat(fd, name.c_str(), &st, 0) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
        return static_cast<uintmax_t>(st.st_size);
    }

    const int fd;
};

// The regular files under a folder, by their paths from it ("a/b"), with their sizes.
std::unordered_map<std::string, uintmax_t> StoredSizes(const std::string& folder) {
    std::unordered_map<std::string, uintmax_t> sizes;
    std::error_code ec;
    const std::filesystem::path root(folder);
    for (std::filesystem::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code sizeError;
        if (!it->is_regular_file(sizeError)) continue;
        const auto size = it->file_size(sizeError);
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
    return engine::AtomicFile::WriteInBackground(path, ABInfoJson::Write(list));
}

bool LocalBundleFiles::Written(const std::string& path, std::future<engine::AtomicFile::Outcome>& write) {
    return Logged(path, write.get());
}

int LocalBundleFiles::DropUntrusted(ABInfoDict& list) {
    // The persistent folder holds what was downloaded, often little, while a packaged
    // list can be long: one walk finds the stored files, so a packaged bundle costs one
    // look-up, made from its folder rather than from the root.
    const auto stored = StoredSizes(ResConfig::GetPathInPersistentData(""));
    const OpenFolder packaged(ResConfig::GetPathInPackage(""));
    std::vector<std::string> untrusted;
    list.ForEach([&](std::string_view view, const ABInfo& info) {
        std::string name(view);
        if (!LocalFileName::StaysInFolder(name)) return;
        const auto it = stored.find(name);
        const auto size = it != stored.end() ? std::optional(it->second) : packaged.RegularFileSize(name);
        if (!size || (info.size > 0 && *size != static_cast<uintmax_t>(info.size))) untrusted.push_back(std::move(name));
    });
    for (const auto& name : untrusted) list.Remove(name);
    return static_cast<int>(untrusted.size());
}

}  // namespace ResModule
