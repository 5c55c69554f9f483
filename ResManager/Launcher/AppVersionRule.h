#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ResModule {

// Whether the app version on the server forces an app update: some dotted part of it
// is greater, as an integer, than the same part of the local app version.
class AppVersionRule {
public:
    // Only as many parts as the server's text has are compared; a greater local part
    // does not end the comparison. A part that is not a decimal integer, and a local
    // part that is missing, count as 0 (with a warning line).
    static bool UpdateRequired(std::string_view serverVersion, std::string_view localVersion);

    // The text split at every '.', empty parts kept.
    static std::vector<std::string> Split(std::string_view text);
};

}  // namespace ResModule
