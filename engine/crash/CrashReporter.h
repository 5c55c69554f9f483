#pragma once
#include <optional>
#include <string>

namespace engine {

// The crash reporter of the stand-in player. It only keeps what it was told, so
// that tests and the player can see it.
class CrashReporter {
public:
    // Debug mode is on until switched off (a reporter out of the box is verbose).
    static void SetDebugMode(bool enabled);
    static void Init(const std::string& appId);

    static bool DebugMode();
    // The id of the last Init; nullopt before the first.
    static std::optional<std::string> InitializedAppId();
    static int InitCount();
    // The debug mode in force at the last Init; nullopt before the first.
    static std::optional<bool> DebugModeAtInit();

    static void Reset();
};

}  // namespace engine
