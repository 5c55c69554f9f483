#pragma once
#include <string>

#include "tools/packer/Description/PackDescription.h"

namespace packer {

// Checks a content description before anything is built; throws PackError with a
// message that names the fault.
class DescriptionValidator {
public:
    // At most this many code-package bundles: from eleven on, the lookup prefix of
    // bundle 1 would also begin the name of bundle 10.
    static constexpr size_t MaxCodeBundles = 10;

    static void Check(const PackDescription& description);
    // A bundle name that stays inside its folder: relative, no "..", "." or empty
    // segments, no backslash or control characters.
    static void CheckBundleName(const std::string& name);
    // "hotupdateassembly<i>"
    static std::string CodeBundleName(size_t index);
    // "<platform>.abmf"
    static std::string ManifestBundleName(const PackDescription& description);
};

}  // namespace packer
