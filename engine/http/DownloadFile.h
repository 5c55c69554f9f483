#pragma once
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/http/DownloadFinisher.h"
#include "engine/io/FileHandle.h"

namespace engine {

// The body of a download on its way into a file. It is written to a staged file (see
// StagingFolder) and renamed over the final path only by Commit, so a broken
// transfer never replaces a good file; whatever is not committed is removed.
//
// With a finisher, what has arrived goes to disk while the rest still comes: each
// SyncStep bytes (by default) start a sync on the finisher's thread. The commit's own sync then
// has only the last bytes to write, and a worker waiting for its file to be in place
// is not held up by the whole file's write-back.
class DownloadFile {
public:
    static constexpr std::size_t SyncStep = 32u << 20;

    explicit DownloadFile(std::string path);
    ~DownloadFile();
    DownloadFile(const DownloadFile&) = delete;
    DownloadFile& operator=(const DownloadFile&) = delete;

    // Creates the missing parent folders and the (empty) staged file; the finisher, if
    // any, must outlive this file.
    bool Open(DownloadFinisher* finisher = nullptr, std::size_t syncStep = SyncStep);
    bool Write(const char* data, std::size_t size);
    // Flushes the temporary file and renames it over the final path; may run on the
    // finisher's thread.
    bool Commit();
    // Closes and removes the temporary file; the final path is left as it was.
    void Discard();

    const std::string& Path() const { return path_; }
    const std::string& TempPath() const { return tempPath_; }
    // Why the last Open, Write or Commit failed.
    const std::string& Error() const { return error_; }

private:
    bool Fail(const std::string& what);
    // Hands what was written so far to the system and syncs it on the finisher's thread.
    bool StartSync();
    // Drops a sync that waits, or waits for one that runs; after this the file is this
    // thread's alone.
    void EndSync();

    std::string path_;
    std::string tempPath_;
    DownloadFinisher* finisher_ = nullptr;
    std::shared_ptr<DownloadFinisher::Job> syncing_;
    std::size_t syncStep_ = SyncStep;
    std::size_t unsynced_ = 0;
    FileHandle file_;
    bool tempExists_ = false;
    std::string error_;
};

}  // namespace engine
