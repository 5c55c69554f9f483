#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace engine {

// An anonymous file in memory (memfd) holding given bytes; closed when destroyed.
// Path() names it for calls that want a path ("/proc/self/fd/N").
class MemoryFile {
public:
    // Throws HotCodeLoadException when the file cannot be made or written.
    MemoryFile(const std::string& name, std::span<const uint8_t> bytes);
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    int Descriptor() const { return fd_; }
    std::string Path() const;

private:
    int fd_ = -1;
};

}  // namespace engine
