#include "engine/platform/PlatformKind.h"

#include <array>
#include <utility>

namespace engine {
namespace {
constexpr std::array<std::pair<PlatformKind, const char*>, 6> kNames{{
    {PlatformKind::Android, "Android"},
    {PlatformKind::IOS, "iOS"},
    {PlatformKind::Linux, "Linux"},
    {PlatformKind::Windows, "Windows"},
    {PlatformKind::MacOS, "macOS"},
    {PlatformKind::Web, "Web"},
}};
}

std::string PlatformKindName(PlatformKind platform) {
    for (auto& [p, n] : kNames)
        if (p == platform) return n;
    return "Linux";
}

PlatformKind PlatformKindFromName(const std::string& name) {
    for (auto& [p, n] : kNames)
        if (name == n) return p;
    return PlatformKind::Linux;
}

}  // namespace engine
