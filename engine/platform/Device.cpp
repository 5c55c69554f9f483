#include "engine/platform/Device.h"

#include <fstream>

#include "engine/io/IOException.h"

namespace engine {

Device& Device::Instance() {
    static Device device;
    return device;
}

void Device::Reset() { Instance() = Device(); }

void Device::LoadProfile(const nlohmann::json& p) {
    Reset();
    Device& d = Instance();
    d.profile = p;
    if (!p.is_object()) return;
    auto str = [&](const char* key, std::string& out) {
        if (p.contains(key) && p[key].is_string()) out = p[key].get<std::string>();
    };
    auto num = [&](const char* key, auto& out) {
        if (p.contains(key) && p[key].is_number()) out = p[key].get<std::decay_t<decltype(out)>>();
    };
    str("persistentDataDir", d.persistentDataDir);
    str("packagedDataDir", d.packagedDataDir);
    if (p.contains("platform") && p["platform"].is_string())
        d.platform = PlatformKindFromName(p["platform"].get<std::string>());
    num("systemLanguage", d.systemLanguage);
    str("culture", d.culture);
    if (p.contains("reachability") && p["reachability"].is_string()) {
        const auto r = p["reachability"].get<std::string>();
        d.reachability = r == "none" ? NetworkReachability::None
                         : r == "mobile" ? NetworkReachability::MobileData
                                         : NetworkReachability::LocalNetwork;
    }
    str("appVersion", d.appVersion);
    num("screenHeight", d.screenHeight);
    num("screenWidth", d.screenWidth);
    if (p.contains("safeArea") && p["safeArea"].is_object()) {
        const auto& s = p["safeArea"];
        d.safeArea = {s.value("x", 0.f), s.value("y", 0.f), s.value("width", d.screenWidth),
                      s.value("height", d.screenHeight)};
    } else {
        d.safeArea = {0, 0, d.screenWidth, d.screenHeight};
    }
    num("httpConnectTimeoutSeconds", d.httpConnectTimeoutSeconds);
    num("httpStallTimeoutSeconds", d.httpStallTimeoutSeconds);
    if (p.contains("hasCurrentActivity") && p["hasCurrentActivity"].is_boolean())
        d.hasCurrentActivity = p["hasCurrentActivity"].get<bool>();
    str("clipboard", d.clipboard);
}

void Device::LoadProfileFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw IOException("Could not open device profile \"" + path + "\"");
    LoadProfile(nlohmann::json::parse(in));
}

void Device::Quit() { quitRequested = true; }

}  // namespace engine
