#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/hotcode/HotCodeLoadException.h"
#include "engine/hotcode/MetadataLoadResult.h"
#include "engine/hotcode/MetadataMode.h"

namespace engine {

// The hot-update runtime: registers supplementary metadata for ahead-of-time code
// and loads code packages from bytes. A package is a shared library image; it is
// loaded from memory (memfd_create, then dlopen) and its entry registers the
// component types that scenes name. Loaded packages stay for the whole process.
class HotCodeRuntime {
public:
    // Never raises: a damaged image gives a failure code.
    static MetadataLoadResult LoadSupplementaryMetadata(std::span<const uint8_t> image, MetadataMode mode);
    static MetadataLoadResult LoadSupplementaryMetadata(std::string_view image, MetadataMode mode);
    static bool HasMetadataFor(const std::string& assemblyName);
    static std::vector<std::string> MetadataAssemblies();
    // The assemblies compiled ahead of time into the player (what Exact mode accepts).
    static void AddAheadOfTimeAssembly(const std::string& assemblyName);

    // Loads the package and runs its entry; returns the package's name. Throws
    // HotCodeLoadException when it cannot be loaded or its entry fails.
    static std::string LoadCodePackage(std::span<const uint8_t> bytes);
    static std::string LoadCodePackage(std::string_view bytes);
    // Names of the packages loaded in this process, in load order.
    static std::vector<std::string> LoadedPackages();

    // Forgets the registered metadata and the ahead-of-time list (tests). Loaded
    // packages stay loaded: their code may still be in use.
    static void Reset();
};

}  // namespace engine
