#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "ResManager/Bundles/ABInfo.h"
#include "ResManager/Config/ResConfig.h"
#include "tools/packer/Description/PackDescription.h"
#include "tools/packer/PackOutputs.h"

namespace packer {

// Builds every bundle of a content description in its stored form, with the
// bundle lists, the settings file, the version files and the client
// configuration, and writes the server and the package trees. Throws PackError
// (and writes nothing) for a bad description or an output that cannot be written,
// UsageError for output folders it may not replace.
class Packer {
public:
    struct Summary {
        size_t bundleCount = 0;      // the described bundles
        size_t codeBundleCount = 0;  // the code-package bundles
        size_t packagedCount = 0;    // of both, the ones in the package tree
        std::vector<std::string> warnings;
        std::string resourceTree;  // "Online" or "Audit"
    };

    // baseDir: the folder that relative asset files are found in.
    static Summary Run(const PackDescription& description, const std::filesystem::path& baseDir,
                       const PackOutputs& outputs);

    // The settings written into the package: the description's values with the
    // password, the forms and the code-package load order filled in.
    static ResModule::ResConfig MakeSettings(const PackDescription& description);

private:
    struct StoredBundle {
        std::string name;
        std::vector<uint8_t> bytes;
        ResModule::ABInfo entry;
        bool packaged = true;
    };

    static std::vector<StoredBundle> BuildBundles(const PackDescription& description,
                                                  const ResModule::ResConfig& settings,
                                                  const std::filesystem::path& baseDir);
    static std::string ListJson(const std::vector<StoredBundle>& bundles, bool packagedOnly);
};

}  // namespace packer
