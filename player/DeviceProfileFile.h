#pragma once
#include <filesystem>

#include <nlohmann/json.hpp>

namespace gameplayer {

// Reads a device profile for the player. The profile's paths (data folders, the
// Android call log) may be relative: they are taken from the work folder, so one
// profile serves runs in different places. A missing persistent data folder is the
// work folder's "persistent".
class DeviceProfileFile {
public:
    static constexpr const char* PathMembers[] = {"persistentDataDir", "packagedDataDir", "androidCallLog"};

    // Throws PlayerStartError when the file cannot be read or holds no JSON object.
    static nlohmann::json Read(const std::filesystem::path& file, const std::filesystem::path& workDir);
    // Makes the profile's relative paths absolute under workDir.
    static void ResolvePaths(nlohmann::json& profile, const std::filesystem::path& workDir);
};

}  // namespace gameplayer
