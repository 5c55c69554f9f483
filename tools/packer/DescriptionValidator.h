#pragma once
#include <string>
#include <vector>

#include "tools/packer/Description/PackDescription.h"

namespace packer {

// Checks a content description before anything is built; throws PackError with a
// message that names the fault.
class DescriptionValidator {
public:
    // At most this many code-package bundles: from eleven on, the lookup prefix of
    // bundle 1 would also begin the name of bundle 10.
    static constexpr size_t MaxCodeBundles = 10;

    // The longest part of a bundle name between two "/": the device's file system
    // must also hold the name with its folders.
    static constexpr size_t MaxNamePartBytes = 200;

    static void Check(const PackDescription& description);
    // What would work but likely not as meant: no entry scene, no metadata bundle,
    // launcher texts missing.
    static std::vector<std::string> Warnings(const PackDescription& description);
    // A bundle name that stays inside its folder and fits into an address: relative,
    // no "..", "." or empty segments, no backslash, control or white-space
    // characters, no "#", "?" or "%", no part longer than MaxNamePartBytes.
    static void CheckBundleName(const std::string& name);
    // "hotupdateassembly<i>"
    static std::string CodeBundleName(size_t index);
    // "entryscene", the prefix the start-up finds the entry scene's bundle by
    static std::string EntryBundlePrefix();
    // "aotgenericassembly", the bundle of the supplementary metadata images
    static std::string MetadataBundleName();
    // "<platform>.abmf"
    static std::string ManifestBundleName(const PackDescription& description);
};

}  // namespace packer
