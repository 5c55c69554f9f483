#include "engine/hotcode/LoadedCodePackage.h"

#include <dlfcn.h>

#include <exception>

#include "engine/hotcode/GamePackage.h"
#include "engine/hotcode/HotCodeLoadException.h"

namespace engine {
namespace {
std::string LastDlError() {
    const char* e = dlerror();
    return e ? e : "unknown error";
}
}  // namespace

LoadedCodePackage::LoadedCodePackage(std::span<const uint8_t> bytes) : file_("code-package", bytes) {
    dlerror();
    handle_ = dlopen(file_.Path().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) throw HotCodeLoadException("Could not load code package: " + LastDlError());
    entry_ = reinterpret_cast<void (*)()>(dlsym(handle_, GamePackageEntrySymbol));
}

std::string LoadedCodePackage::Name(const std::string& fallbackName) const {
    auto nameOf = reinterpret_cast<const char* (*)()>(dlsym(handle_, GamePackageNameSymbol));
    const char* name = nameOf ? nameOf() : nullptr;
    return name && *name ? std::string(name) : fallbackName;
}

void LoadedCodePackage::RunEntry(const std::string& name) const {
    if (!entry_) throw HotCodeLoadException("Code package " + name + " has no entry " + GamePackageEntrySymbol);
    try {
        entry_();
    } catch (const std::exception& e) {
        throw HotCodeLoadException("Entry of code package " + name + " failed: " + e.what());
    } catch (...) {
        throw HotCodeLoadException("Entry of code package " + name + " failed");
    }
}

}  // namespace engine
