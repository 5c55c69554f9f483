/*
 * Streams a body into a staged file and moves it over the target path on commit. Open clears what
 * an earlier use left, Write appends and now and then hands a background sync to the finisher, and
 * Commit or Discard ends the file. Both of those settle the outstanding sync first, because it
 * uses the descriptor they are about to give up.
 */
#include "engine/http/DownloadFile.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "engine/io/StagingFolder.h"
#include "engine/io/SystemErrorText.h"

namespace engine {

namespace fs = std::filesystem;

DownloadFile::DownloadFile(std::string path) : path_(std::move(path)) {}

DownloadFile::~DownloadFile() { Discard(); }

bool DownloadFile::Fail(const std::string& what) {
    error_ = what + ": " + SystemErrorText(errno);
    return false;
}

bool DownloadFile::Open(DownloadFinisher* finisher, std::size_t syncStep) {
    // Runs before finisher_ is replaced, since a sync left from an earlier Open must be cancelled
    // on the finisher that took it.
    Discard();
    finisher_ = finisher;
    syncStep_ = syncStep;
    unsynced_ = 0;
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
    unsynced_ += size;
    // At most one sync of this file is outstanding. Bytes go on adding up meanwhile: with a step
    // of 32 MiB and a sync that ends only after 50 MiB more, the next write starts one that covers
    // all 50.
    if (unsynced_ >= syncStep_ && finisher_ && (!syncing_ || syncing_->Done())) return StartSync();
    return true;
}

bool DownloadFile::StartSync() {
    // fdatasync sees only what has left the stdio buffer, so the flush has to come first.
    if (std::fflush(file_.get()) != 0) return Fail("cannot write " + tempPath_);
    unsynced_ = 0;
    // Its outcome does not matter: the commit syncs again and reports a failure.
    syncing_ = finisher_->Start([fd = fileno(file_.get())] { return ::fdatasync(fd) == 0; },
                                DownloadFinisher::Urgency::Background);
    return true;
}

void DownloadFile::EndSync() {
    if (syncing_) finisher_->Cancel(*syncing_);
    syncing_.reset();
}

bool DownloadFile::Commit() {
    // A commit goes before the syncs that wait, so one of this file may still wait: it
    // has nothing left to do once the file is closed.
    EndSync();
    if (!file_) {
        error_ = "cannot write " + tempPath_ + ": not open";
        return false;
    }
    const bool inPlace = StagingFolder::PutInPlace(std::move(file_), tempPath_, path_, error_);
    tempExists_ = false;  // in place, or removed
    return inPlace;
}

void DownloadFile::Discard() {
    EndSync();
    file_.reset();
    // After a Commit the flag is already clear, so the destructor's Discard removes nothing.
    if (!tempExists_) return;
    tempExists_ = false;
    std::error_code ec;
    fs::remove(tempPath_, ec);
}

}  // namespace engine
