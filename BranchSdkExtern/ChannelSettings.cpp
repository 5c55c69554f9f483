/*
 * Lays the string members of a profile's "channel" object over the built-in defaults, keeping a
 * default wherever the profile or member is missing or mistyped.
 */
#include "BranchSdkExtern/ChannelSettings.h"

#include "engine/platform/Device.h"

namespace BranchSdkExtern {

ChannelSettings ChannelSettings::FromProfile(const nlohmann::json& profile) {
    ChannelSettings settings;
    if (!profile.is_object()) return settings;
    const auto it = profile.find("channel");
    if (it == profile.end() || !it->is_object()) return settings;
    auto take = [&](const char* member, std::string& out) {
        const auto m = it->find(member);
        // An unquoted number such as 5127 is not a string and is ignored, while an empty string
        // does replace the default.
        if (m != it->end() && m->is_string()) out = m->get<std::string>();
    };
    take("appId", settings.appId);
    take("adAppId", settings.adAppId);
    take("adCodeId", settings.adCodeId);
    take("activityClassName", settings.activityClassName);
    return settings;
}

ChannelSettings ChannelSettings::FromDevice() { return FromProfile(engine::Device::Instance().profile); }

}  // namespace BranchSdkExtern
