#pragma once
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

// A folder opened for reading (to sync its entries), closed when it goes; Get() is
// below 0 when the folder could not be opened (errno says why).
class FolderDescriptor {
public:
    explicit FolderDescriptor(const std::filesystem::path& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~FolderDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderDescriptor(const FolderDescriptor&) = delete;
    FolderDescriptor& operator=(const FolderDescriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

}  // namespace engine
