#include "engine/http/DownloadFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "engine/io/StagingFolder.h"

namespace engine {

namespace fs = std::filesystem;

DownloadFile::DownloadFile(std::string path) : path_(std::move(path)) {}

DownloadFile::~DownloadFile() { Discard(); }

bool DownloadFile::Fail(const std::string& what) {
    error_ = what + ": " + std::strerror(errno);
    return false;
}

bool DownloadFile::Open() {
    Discard();
    const fs::path target(path_);
    if (target.has_parent_path()) {
        std::error_code ec;
        fs::create_directories(target.parent_path(), ec);
        if (ec) {
            error_ = "cannot create folder " + target.parent_path().string() + ": " + ec.message();
            return false;
        }
    }
    file_ = StagingFolder::Create(path_, tempPath_, error_);
    if (!file_) return false;
    tempExists_ = true;
    return true;
}

bool DownloadFile::Write(const char* data, std::size_t size) {
    if (!file_) {
        error_ = "cannot write " + tempPath_ + ": not open";
        return false;
    }
    if (std::fwrite(data, 1, size, file_.get()) != size) return Fail("cannot write " + tempPath_);
    return true;
}

bool DownloadFile::Commit() {
    if (!file_) {
        error_ = "cannot write " + tempPath_ + ": not open";
        return false;
    }
    // The data must be on disk before the rename makes it the file of record.
    if (std::fflush(file_.get()) != 0 || ::fsync(fileno(file_.get())) != 0) {
        Fail("cannot write " + tempPath_);
        Discard();
        return false;
    }
    std::FILE* f = file_.release();
    if (std::fclose(f) != 0) {
        Fail("cannot write " + tempPath_);
        Discard();
        return false;
    }
    std::error_code ec;
    fs::rename(tempPath_, path_, ec);
    if (ec) {
        error_ = "cannot replace " + path_ + ": " + ec.message();
        Discard();
        return false;
    }
    tempExists_ = false;
    return true;
}

void DownloadFile::Discard() {
    file_.reset();
    if (!tempExists_) return;
    tempExists_ = false;
    std::error_code ec;
    fs::remove(tempPath_, ec);
}

}  // namespace engine
