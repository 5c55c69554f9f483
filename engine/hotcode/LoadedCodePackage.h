#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/hotcode/MemoryFile.h"

namespace engine {

// One code package mapped into the process. It is never unloaded: its code and the
// types it registered may be in use until the end. The memory file stays open as
// long as the package, so its path (and file identity) is never reused for another.
class LoadedCodePackage {
public:
    // Loads the library; throws HotCodeLoadException when it is not one. Once this
    // succeeded the object must be kept, even when the package turns out unusable.
    explicit LoadedCodePackage(std::span<const uint8_t> bytes);
    LoadedCodePackage(const LoadedCodePackage&) = delete;
    LoadedCodePackage& operator=(const LoadedCodePackage&) = delete;

    bool HasEntry() const { return entry_ != nullptr; }
    // The package's own name, or fallbackName when it exports none.
    std::string Name(const std::string& fallbackName) const;
    // Runs the entry; throws HotCodeLoadException when it fails.
    void RunEntry(const std::string& name) const;

private:
    MemoryFile file_;
    void* handle_ = nullptr;
    void (*entry_)() = nullptr;
};

}  // namespace engine
