#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace ResModule {

// The launcher's fixed identifiers. The defaults are the app's own; a device profile
// may override them under its member "launcher" ({"crashReporterAppId",
// "fallbackDownloadAddress"}).
struct LauncherSettings {
    std::string crashReporterAppId = "4e1b9c07d2";  // 10 hexadecimal digits
    // Opened by the forced-update alert when the server names no download page.
    std::string fallbackDownloadAddress = "https://game-client.example/download";

    static LauncherSettings FromProfile(const nlohmann::json& profile);
    // FromProfile of the device's current profile.
    static LauncherSettings FromDevice();
};

}  // namespace ResModule
