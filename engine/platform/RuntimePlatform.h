#pragma once
#include <string>

namespace engine {

// The platform the app runs on, as the player names it.
enum class RuntimePlatform { Android, LinuxPlayer, LinuxEditor, WindowsPlayer, WindowsEditor, IPhonePlayer, OSXPlayer, OSXEditor };

std::string RuntimePlatformName(RuntimePlatform platform);
RuntimePlatform RuntimePlatformFromName(const std::string& name);  // unknown names give LinuxPlayer

}  // namespace engine
