#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "player/ProfileRule.h"

namespace gameplayer {

// Checks every member of a device profile before the simulated phone takes it: a
// value of the wrong kind, an unknown value or a number out of range is an error
// that names the member and what it accepts; a member that nothing reads is named
// in a warning (it would silently do nothing).
class DeviceProfileCheck {
public:
    // The members the player and the simulated phone read, with what each accepts.
    static const ProfileRule& Rules();

    // Throws PlayerStartError for the first bad member; gives one warning per
    // unknown member ("the device profile member \"x\" is not known ...").
    static std::vector<std::string> Check(const nlohmann::json& profile);
};

}  // namespace gameplayer
