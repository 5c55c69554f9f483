#include "engine/io/StagingFolder.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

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

}  // namespace

std::string StagingFolder::Path() {
    return (fs::path(Device::Instance().persistentDataDir) / FolderName).string();
}

FileHandle StagingFolder::Create(const std::string& target, std::string& stagedPath, std::string& error) {
    const fs::path folder = FolderFor(target);
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot create folder " + folder.string() + ": " + ec.message();
        return nullptr;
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
    fs::rename(stagedPath, target, ec);
    if (ec) {
        error = "cannot replace " + target + ": " + ec.message();
        fs::remove(stagedPath, ec);
        return false;
    }
    return true;
}

}  // namespace engine
