#include "engine/hotcode/MemoryFile.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

#include "engine/hotcode/HotCodeLoadException.h"
#include "engine/io/SystemErrorText.h"

namespace engine {

MemoryFile::MemoryFile(const std::string& name, std::span<const uint8_t> bytes) {
    fd_ = memfd_create(name.c_str(), MFD_CLOEXEC);
    if (fd_ < 0) throw HotCodeLoadException(std::string("memfd_create failed: ") + SystemErrorText(errno));
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int err = errno;
            ::close(fd_);
            fd_ = -1;
            throw HotCodeLoadException(std::string("Writing the code package to memory failed: ") + SystemErrorText(err));
        }
        written += static_cast<size_t>(n);
    }
}

MemoryFile::~MemoryFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::string MemoryFile::Path() const { return "/proc/self/fd/" + std::to_string(fd_); }

}  // namespace engine
