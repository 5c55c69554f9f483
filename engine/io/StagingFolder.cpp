#include "engine/io/StagingFolder.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/io/FolderDescriptor.h"
#include "engine/io/SystemErrorText.h"
#include "engine/platform/Device.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::atomic<unsigned> g_next{0};

bool Inside(const fs::path& path, const fs::path& folder) {
    const fs::path relative = path.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != ".." && *relative.begin() != ".";
}

fs::path FolderFor(const std::string& target) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(target, ec).lexically_normal();
    const fs::path persistent = fs::absolute(Device::Instance().persistentDataDir, ec).lexically_normal();
    if (Inside(absolute, persistent)) return StagingFolder::Path();
    return absolute.parent_path();
}

// Whether target names an entry of the persistent data folder, reached without a link
// out of it: only such an entry is the system's own to clear.
bool IsOwn(const std::string& target) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(target, ec).lexically_normal();
    if (ec || !absolute.has_filename() || absolute.filename() == "..") return false;
    const fs::path persistent = fs::canonical(Device::Instance().persistentDataDir, ec);
    if (ec) return false;
    const fs::path folder = fs::canonical(absolute.parent_path(), ec);
    return !ec && (folder == persistent || Inside(folder, persistent));
}

// A folder where target goes fails every rename over it. Files and links are renamed
// over, so they never get here; remove_all takes a link inside the folder as itself.
bool ClearFolderInTheWay(const std::string& target) {
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(target, ec)) || !IsOwn(target)) return false;
    fs::remove_all(target, ec);
    if (ec) return false;
    Log::Warning("Removed a folder in the way of " + target);
    return true;
}

// The staging folder must be a folder of this file system: a file there fails every
// write, and through a link renames may cross file systems and leftovers would be
// removed wherever it points.
bool PrepareStagingFolder(const fs::path& folder, std::string& error) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(folder, ec);
    if (fs::exists(status) && !fs::is_directory(status)) {
        if (!fs::remove(folder, ec)) {
            error = "cannot remove the entry in the way of " + folder.string() + ": " + ec.message();
            return false;
        }
        Log::Warning("Removed the entry in the way of the staging folder " + folder.string());
    }
    fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot create folder " + folder.string() + ": " + ec.message();
        return false;
    }
    return true;
}

// A rename is on disk only once the folder that holds the new name is synced.
bool SyncFolderOf(const std::string& target, std::string& error) {
    fs::path folder = fs::path(target).parent_path();
    if (folder.empty()) folder = ".";
    const FolderDescriptor descriptor(folder);
    // EINVAL: this file system cannot sync a folder; there is nothing more to do.
    if (descriptor.Get() >= 0 && (::fsync(descriptor.Get()) == 0 || errno == EINVAL)) return true;
    error = "cannot sync folder " + folder.string() + ": " + SystemErrorText(errno);
    return false;
}

std::mutex g_watchMutex;
std::shared_ptr<CommitWatcher> g_watcher;

std::shared_ptr<CommitWatcher> Watcher() {
    const std::lock_guard lock(g_watchMutex);
    return g_watcher;
}

}  // namespace

void StagingFolder::Watch(std::shared_ptr<CommitWatcher> watcher) {
    const std::lock_guard lock(g_watchMutex);
    g_watcher = std::move(watcher);
}

std::string StagingFolder::Path() {
    return (fs::path(Device::Instance().persistentDataDir) / FolderName).string();
}

FileHandle StagingFolder::Create(const std::string& target, std::string& stagedPath, std::string& error) {
    const fs::path folder = FolderFor(target);
    std::error_code ec;
    if (folder == fs::path(Path())) {
        if (!PrepareStagingFolder(folder, error)) return nullptr;
    } else {
        fs::create_directories(folder, ec);
        if (ec) {
            error = "cannot create folder " + folder.string() + ": " + ec.message();
            return nullptr;
        }
    }
    // The process id keeps two processes apart; a name left by an earlier run is
    // skipped, never reused.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = ".st" + std::to_string(::getpid()) + "-" + std::to_string(g_next++);
        const std::string path = (folder / name).string();
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            error = "cannot create " + path + ": " + SystemErrorText(errno);
            return nullptr;
        }
        FileHandle file(::fdopen(fd, "wb"));
        if (!file) {
            error = "cannot open " + path + ": " + SystemErrorText(errno);
            ::close(fd);
            fs::remove(path, ec);
            return nullptr;
        }
        stagedPath = path;
        return file;
    }
    error = "no free name for a staged file in " + folder.string();
    return nullptr;
}

int StagingFolder::RemoveLeftovers() {
    std::error_code ec;
    int removed = 0;
    std::string error;
    if (!PrepareStagingFolder(Path(), error)) {
        Log::Error("Staged files of an interrupted run cannot be removed: " + error);
        return 0;
    }
    for (const auto& entry : fs::directory_iterator(Path(), ec)) {
        std::error_code one;
        if (fs::remove_all(entry.path(), one) > 0) ++removed;
    }
    return removed;
}

bool StagingFolder::PutInPlace(FileHandle file, const std::string& stagedPath, const std::string& target,
                               std::string& error, std::string_view last) {
    std::FILE* f = file.get();
    bool ok = (last.empty() || std::fwrite(last.data(), 1, last.size(), f) == last.size()) && std::fflush(f) == 0 &&
              ::fsync(fileno(f)) == 0;
    int cause = ok ? 0 : errno;
    if (std::fclose(file.release()) != 0 && ok) {
        ok = false;
        cause = errno;
    }
    std::error_code ec;
    if (!ok) {
        error = "cannot write " + stagedPath + ": " + SystemErrorText(cause);
        fs::remove(stagedPath, ec);
        return false;
    }
    const auto watcher = Watcher();
    if (watcher) ec = watcher->BeforeRename(target);
    if (!ec) {
        fs::rename(stagedPath, target, ec);
        if (ec && ClearFolderInTheWay(target)) fs::rename(stagedPath, target, ec);
    }
    if (ec) {
        error = "cannot replace " + target + ": " + ec.message();
        fs::remove(stagedPath, ec);
        return false;
    }
    if (!SyncFolderOf(target, error)) return false;
    if (watcher) watcher->FolderSynced(target);
    return true;
}

}  // namespace engine
