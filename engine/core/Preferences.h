#pragma once
#include <string>

namespace engine {

// Key-value preferences of the device. Values change in memory; only Save writes
// the file ("prefs.json" in the persistent data directory), atomically. The file
// is read on first use.
class Preferences {
public:
    static constexpr const char* FileName = "prefs.json";

    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes every value; false when the file could not be written (logged).
    static bool Save();
    // Drops the values in memory so the next use reads the file again.
    static void Reload();
    static std::string FilePath();
};

}  // namespace engine
