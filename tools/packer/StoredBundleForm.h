#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ResManager/Config/ResConfig.h"

namespace packer {

// Turns a built bundle into the form it is stored in under its name: the manifest
// bundle plain, the others behind filler or with a scrambled body, by the rules the
// app's loader follows.
class StoredBundleForm {
public:
    static std::vector<uint8_t> Make(const ResModule::ResConfig& config, const std::string& name,
                                     std::vector<uint8_t> built, bool isManifest);
};

}  // namespace packer
