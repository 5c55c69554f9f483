#include "engine/platform/RuntimePlatform.h"

#include <array>
#include <utility>

namespace engine {
namespace {
constexpr std::array<std::pair<RuntimePlatform, const char*>, 8> kNames{{
    {RuntimePlatform::Android, "Android"},
    {RuntimePlatform::LinuxPlayer, "LinuxPlayer"},
    {RuntimePlatform::LinuxEditor, "LinuxEditor"},
    {RuntimePlatform::WindowsPlayer, "WindowsPlayer"},
    {RuntimePlatform::WindowsEditor, "WindowsEditor"},
    {RuntimePlatform::IPhonePlayer, "IPhonePlayer"},
    {RuntimePlatform::OSXPlayer, "OSXPlayer"},
    {RuntimePlatform::OSXEditor, "OSXEditor"},
}};
}

std::string RuntimePlatformName(RuntimePlatform platform) {
    for (auto& [p, n] : kNames)
        if (p == platform) return n;
    return "LinuxPlayer";
}

RuntimePlatform RuntimePlatformFromName(const std::string& name) {
    for (auto& [p, n] : kNames)
        if (name == n) return p;
    return RuntimePlatform::LinuxPlayer;
}

}  // namespace engine
