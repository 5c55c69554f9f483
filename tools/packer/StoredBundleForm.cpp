#include "tools/packer/StoredBundleForm.h"

#include "ResManager/Formats/MixForm.h"

namespace packer {

std::vector<uint8_t> StoredBundleForm::Make(const ResModule::ResConfig& config, const std::string& name,
                                            std::vector<uint8_t> built, bool isManifest) {
    if (isManifest) return built;
    switch (ResModule::ResConfig::EncryptModeForAB(name, config.mixBundles)) {
        case ResModule::EncryptMode::Mix:
            ResModule::MixForm::Apply(config.MixCodeForAB(name), built, 0);
            return built;
        case ResModule::EncryptMode::Offset: {
            // The filler is never read; zeros keep builds reproducible.
            const auto filler = static_cast<size_t>(config.OffsetForAB(name));
            built.insert(built.begin(), filler, uint8_t{0});
            return built;
        }
        case ResModule::EncryptMode::None:
            break;
    }
    return built;
}

}  // namespace packer
