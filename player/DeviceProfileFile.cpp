#include "player/DeviceProfileFile.h"

#include <fstream>

#include "player/PlayerStartError.h"

namespace gameplayer {

namespace fs = std::filesystem;

nlohmann::json DeviceProfileFile::Read(const fs::path& file, const fs::path& workDir) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw PlayerStartError("cannot read the device profile " + file.string());
    nlohmann::json profile = nlohmann::json::parse(in, nullptr, false);
    if (profile.is_discarded() || !profile.is_object())
        throw PlayerStartError("the device profile " + file.string() + " is not a JSON object");
    ResolvePaths(profile, workDir);
    return profile;
}

void DeviceProfileFile::ResolvePaths(nlohmann::json& profile, const fs::path& workDir) {
    if (!profile.contains("persistentDataDir")) profile["persistentDataDir"] = "persistent";
    for (const char* member : PathMembers) {
        auto it = profile.find(member);
        if (it == profile.end() || !it->is_string() || it->get<std::string>().empty()) continue;
        const fs::path path = it->get<std::string>();
        if (path.is_relative()) *it = (workDir / path).lexically_normal().string();
    }
}

}  // namespace gameplayer
