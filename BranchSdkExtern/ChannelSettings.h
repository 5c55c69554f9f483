#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace BranchSdkExtern {

// The app's fixed identifiers for the channel: registration numbers with the publisher
// and its advert network, and the app's Android activity class. The defaults are the
// app's own; a device profile may override them under its member "channel"
// ({"appId", "adAppId", "adCodeId", "activityClassName"}).
struct ChannelSettings {
    std::string appId = "5127";                         // publisher app id, 4 digits
    std::string adAppId = "30418";                      // advert app id, 5 digits
    std::string adCodeId = "8304521679013548";          // advert placement id, 16 digits
    std::string activityClassName = "com.game.client.GameActivity";

    // The defaults with the members of this profile's "channel" object laid over them.
    static ChannelSettings FromProfile(const nlohmann::json& profile);
    // FromProfile of the device's current profile.
    static ChannelSettings FromDevice();
};

}  // namespace BranchSdkExtern
