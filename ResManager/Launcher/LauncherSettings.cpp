/*
 * Starts from the built-in identifiers and replaces only those that the device profile's launcher
 * object gives as strings.
 */
#include "ResManager/Launcher/LauncherSettings.h"

#include "engine/platform/Device.h"

namespace ResModule {

LauncherSettings LauncherSettings::FromProfile(const nlohmann::json& profile) {
    LauncherSettings settings;
    if (!profile.is_object()) return settings;
    const auto it = profile.find("launcher");
    if (it == profile.end() || !it->is_object()) return settings;
    auto take = [&](const char* member, std::string& out) {
        const auto m = it->find(member);
        // A member of another type, such as the number 12, is passed over and its default stays;
        // an empty string still replaces it.
        if (m != it->end() && m->is_string()) out = m->get<std::string>();
    };
    take("crashReporterAppId", settings.crashReporterAppId);
    take("fallbackDownloadAddress", settings.fallbackDownloadAddress);
    return settings;
}

LauncherSettings LauncherSettings::FromDevice() { return FromProfile(engine::Device::Instance().profile); }

}  // namespace ResModule
