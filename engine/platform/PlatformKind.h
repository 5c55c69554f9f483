#pragma once
#include <string>

namespace engine {

// The kind of platform the app runs on.
enum class PlatformKind { Android, IOS, Linux, Windows, MacOS, Web };

// The name the player gives the platform ("Android" on the phone).
std::string PlatformKindName(PlatformKind platform);
PlatformKind PlatformKindFromName(const std::string& name);  // unknown names give Linux

}  // namespace engine
