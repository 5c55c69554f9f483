#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/Fields.h"
#include "engine/json/Text.h"
#include "tools/packer/Description/BundleDesc.h"
#include "tools/packer/Description/CodeBundleDesc.h"

namespace packer {

// The content description the packer reads (JSON).
struct PackDescription {
    // Values of the settings file; password, codeEnType, mixBundles and
    // assemblyLoadOrder are filled in by the packer.
    nlohmann::ordered_json settings = nlohmann::ordered_json::object();
    engine::json::Text password;
    int32_t codeEnType = 1;
    std::vector<std::string> mixBundles;
    std::string platform = "Android";  // the platform folder
    std::optional<int32_t> resVersion;
    std::optional<int32_t> whiteResVersion;  // written to "resVer_white.txt" when given
    nlohmann::ordered_json client;           // "client.json" when given
    engine::json::Text appVersion;           // "appversion.txt" when given
    engine::json::Text appAddress;           // "appAddress.txt" when given
    std::vector<BundleDesc> bundles;
    std::vector<CodeBundleDesc> codeBundles;
    ENGINE_JSON_FIELDS(PackDescription, settings, password, codeEnType, mixBundles, platform, resVersion,
                       whiteResVersion, client, appVersion, appAddress, bundles, codeBundles)
};

}  // namespace packer
