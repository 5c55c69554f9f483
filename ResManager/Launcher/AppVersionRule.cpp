#include "ResManager/Launcher/AppVersionRule.h"

#include <cstdint>

#include "ResManager/Server/DecimalText.h"
#include "engine/core/Log.h"
#include "engine/text/TextParts.h"

namespace ResModule {

namespace {

int32_t PartValue(std::string_view part, const char* whose) {
    if (const auto value = DecimalText::ParseInt32(part)) return *value;
    engine::Log::Warning(std::string("HotUpdate: ") + whose + " app version part \"" + std::string(part) +
                         "\" is not a decimal integer; it counts as 0");
    return 0;
}

}  // namespace

std::vector<std::string> AppVersionRule::Split(std::string_view text) { return engine::TextParts::Split(text, "."); }

bool AppVersionRule::UpdateRequired(std::string_view serverVersion, std::string_view localVersion) {
    const auto server = Split(serverVersion);
    const auto local = Split(localVersion);
    for (size_t i = 0; i < server.size(); ++i) {
        const int32_t serverPart = PartValue(server[i], "server");
        const int32_t localPart = i < local.size() ? PartValue(local[i], "local") : 0;
        if (serverPart > localPart) return true;
    }
    return false;
}

}  // namespace ResModule
