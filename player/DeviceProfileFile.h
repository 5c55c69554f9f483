#pragma once
#include <filesystem>
#include <istream>
#include <string>

#include <nlohmann/json.hpp>

namespace gameplayer {

// Reads a device profile for the player. The profile's paths (data folders, the
// Android call log) may be relative: they are taken from the work folder, so one
// profile serves runs in different places. A missing persistent data folder is the
// work folder's "persistent".
class DeviceProfileFile {
public:
    static constexpr const char* PathMembers[] = {"persistentDataDir", "packagedDataDir", "androidCallLog"};

    // Nesting deeper than any member needs is refused.
    static constexpr int MaxDepth = 64;

    // Throws PlayerStartError when the file cannot be read, holds no JSON object or
    // a member that the phone cannot take (see DeviceProfileCheck); logs a warning
    // for each member that nothing reads.
    static nlohmann::json Read(const std::filesystem::path& file, const std::filesystem::path& workDir);
    // One JSON value; throws PlayerStartError with the line and column of a fault.
    static nlohmann::json Parse(std::istream& in, const std::string& name);
    // Makes the profile's relative paths absolute under workDir.
    static void ResolvePaths(nlohmann::json& profile, const std::filesystem::path& workDir);
};

}  // namespace gameplayer
