#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/NetworkReachability.h"
#include "engine/platform/PlatformKind.h"

namespace engine {

struct SafeArea {
    float x = 0, y = 0, width = 0, height = 0;
};

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, Auto = 5 };

// The simulated phone: application and device services with observable state.
// Values come from a device profile (JSON); tests and the player set and read them.
class Device {
public:
    static constexpr int ScreenSleepNever = -1;
    static constexpr int ScreenSleepSystem = -2;

    static Device& Instance();
    // Resets every value to its default, then applies the profile's members.
    static void LoadProfile(const nlohmann::json& profile);
    static void LoadProfileFile(const std::string& path);
    static void Reset();

    // Settings
    std::string persistentDataDir = "/tmp/game-client/persistent";
    std::string packagedDataDir = "/tmp/game-client/package";  // the packaged data directory
    PlatformKind platform = PlatformKind::Android;
    int systemLanguage = 10;  // system-language code: 6 Chinese, 10 English, 14 French, 15 German, 22 Japanese, 23 Korean, 40/41 Chinese simplified/traditional
    std::string culture = "en-US";  // locale name: letter-case and number rules ("de-DE": 6,5 is six and a half)
    NetworkReachability reachability = NetworkReachability::LocalNetwork;
    std::string appVersion = "1.0.0";
    float screenHeight = 1920;
    float screenWidth = 1080;
    SafeArea safeArea{0, 0, 1080, 1920};
    double httpConnectTimeoutSeconds = 10;
    double httpStallTimeoutSeconds = 30;  // below 1 byte per second for this long ends a transfer
    bool hasCurrentActivity = true;
    nlohmann::json profile = nlohmann::json::object();  // the whole profile, for pieces with their own members

    // Observable state
    std::string clipboard;
    int vibrationCount = 0;
    int sleepTimeout = ScreenSleepSystem;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    std::vector<std::string> openedUrls;
    bool quitRequested = false;

    void OpenAddress(const std::string& url) { openedUrls.push_back(url); }
    void Vibrate() { ++vibrationCount; }
    // Asks the player to end its loop.
    void Quit();
};

}  // namespace engine
