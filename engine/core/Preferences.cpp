/*
 * Keeps the preferences as one in-memory JSON object, shared by the static methods and filled from
 * the file on first access. Getters, setters, deletions and Save go through Values(), which does
 * that loading. Changes reach the disk only through Save, so a Reload before it drops them.
 */
#include "engine/core/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/platform/Device.h"

namespace engine {
namespace {
struct Store {
    bool loaded = false;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
};
Store& TheStore() {
    static Store s;
    return s;
}
nlohmann::ordered_json& Values() {
    Store& s = TheStore();
    if (!s.loaded) {
        // Set before the read, so a missing or damaged file is tried once and not on every access.
        s.loaded = true;
        s.values = nlohmann::ordered_json::object();
        std::string text;
        if (AtomicFile::Read(Preferences::FilePath(), text)) {
            // With exceptions off, broken text gives a discarded value, which fails the object
            // test below just as a top-level array does.
            auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
            if (parsed.is_object())
                s.values = std::move(parsed);
            else
                Log::Warning("Preferences file is damaged; starting empty: " + Preferences::FilePath());
        }
    }
    return s.values;
}
}  // namespace

std::string Preferences::FilePath() { return Device::Instance().persistentDataDir + "/" + FileName; }

int Preferences::GetInt(const std::string& key, int defaultValue) {
    auto& v = Values();
    auto it = v.find(key);
    // A value of another type counts as absent: a stored "5" or 5.5 gives the default.
    if (it == v.end() || !it->is_number_integer()) return defaultValue;
    return it->get<int>();
}

void Preferences::SetInt(const std::string& key, int value) { Values()[key] = value; }

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
    auto& v = Values();
    auto it = v.find(key);
    if (it == v.end() || !it->is_string()) return defaultValue;
    return it->get<std::string>();
}

void Preferences::SetString(const std::string& key, const std::string& value) { Values()[key] = value; }

bool Preferences::HasKey(const std::string& key) { return Values().contains(key); }

void Preferences::DeleteKey(const std::string& key) { Values().erase(key); }

void Preferences::DeleteAll() { Values() = nlohmann::ordered_json::object(); }

bool Preferences::Save() {
    std::string error;
    // A text with broken UTF-8 has no JSON form: it is stored with replacement characters.
    const std::string text = Values().dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (AtomicFile::Write(FilePath(), text, &error)) return true;
    Log::Error("Preferences could not be saved: " + error);
    return false;
}

void Preferences::Reload() {
    // The old values stay until the next access, which replaces them even when the file can't be
    // read.
    TheStore().loaded = false;
}

}  // namespace engine
