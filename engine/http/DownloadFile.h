#pragma once
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/io/FileHandle.h"

namespace engine {

// The body of a download on its way into a file. It is written to a staged file (see
// StagingFolder) and renamed over the final path only by Commit, so a broken
// transfer never replaces a good file; whatever is not committed is removed.
class DownloadFile {
public:
    explicit DownloadFile(std::string path);
    ~DownloadFile();
    DownloadFile(const DownloadFile&) = delete;
    DownloadFile& operator=(const DownloadFile&) = delete;

    // Creates the missing parent folders and the (empty) staged file.
    bool Open();
    bool Write(const char* data, std::size_t size);
    // Flushes the temporary file and renames it over the final path.
    bool Commit();
    // Closes and removes the temporary file; the final path is left as it was.
    void Discard();

    const std::string& Path() const { return path_; }
    const std::string& TempPath() const { return tempPath_; }
    // Why the last Open, Write or Commit failed.
    const std::string& Error() const { return error_; }

private:
    bool Fail(const std::string& what);

    std::string path_;
    std::string tempPath_;
    FileHandle file_;
    bool tempExists_ = false;
    std::string error_;
};

}  // namespace engine
