/*
 * Turns a profile file into JSON with its paths resolved. The order matters: the text is parsed,
 * its members are checked, and only then are the paths rewritten, so wrong kinds are reported
 * before a default or a work folder is added. While parsing, a stack of the open objects and lists
 * follows the parser's events, which lets it refuse deep nesting and name the member at which a
 * number failed.
 */
#include "player/DeviceProfileFile.h"

#include <fstream>
#include <vector>

#include "engine/core/Log.h"
#include "player/DeviceProfileCheck.h"
#include "player/PlayerStartError.h"

namespace gameplayer {

namespace fs = std::filesystem;

nlohmann::json DeviceProfileFile::Read(const fs::path& file, const fs::path& workDir) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw PlayerStartError("cannot read the device profile " + file.string());
    nlohmann::json profile = Parse(in, file.string());
    if (!profile.is_object()) throw PlayerStartError("the device profile " + file.string() + " is not a JSON object");
    try {
        for (const auto& warning : DeviceProfileCheck::Check(profile)) engine::Log::Warning("player: " + warning);
    } catch (const PlayerStartError& e) {
        // The check knows only the member, so the file's name is put in front of its message.
        throw PlayerStartError(file.string() + ": " + e.what());
    }
    ResolvePaths(profile, workDir);
    return profile;
}

nlohmann::json DeviceProfileFile::Parse(std::istream& in, const std::string& name) {
    using Event = nlohmann::json::parse_event_t;
    // The member being read, kept so that a number no double holds can be named.
    struct Level {
        bool list = false;
        std::string key;
        size_t items = 0;  // list items read so far
    };
    // The innermost open object or list is last. The stack lives outside the try block, so it
    // still shows the place when the parser throws.
    std::vector<Level> levels;
    const auto watch = [&](int depth, Event event, nlohmann::json& parsed) {
        // Copying and printing a value recurse: deeper nesting would overflow the stack.
        if (depth > MaxDepth)
            throw PlayerStartError("the device profile " + name + " nests deeper than " + std::to_string(MaxDepth) +
                                   " levels");
        switch (event) {
            case Event::object_start: levels.push_back({}); break;
            case Event::array_start: levels.push_back({true, "", 0}); break;
            case Event::key: levels.back().key = parsed.get<std::string>(); break;
            case Event::object_end:
            case Event::array_end:
                levels.pop_back();
                // A closed object or list is itself an item of the list around it, so it is
                // counted like a plain value once its own level is gone.
                [[fallthrough]];
            case Event::value:
                // This makes the count the index of the item being read: in [7, {"a": 1}] it is 1
                // while the object is open and 2 after it closes.
                if (!levels.empty() && levels.back().list) ++levels.back().items;
                break;
        }
        // A false result would make the parser drop the value.
        return true;
    };
    // For {"publisherSdk": {"actionTypes": [1, 1e400]}} the levels give
    // "publisherSdk.actionTypes[1]": the failed number raised no event, so the count still stands
    // at its index.
    const auto member = [&] {
        std::string path;
        for (const auto& level : levels) {
            if (level.list)
                path += "[" + std::to_string(level.items) + "]";
            else
                path += (path.empty() ? "" : ".") + level.key;
        }
        return path;
    };
    try {
        return nlohmann::json::parse(in, watch);
    } catch (const nlohmann::json::parse_error& e) {
        // The parser's message says where ("at line 2, column 5"); what it last read
        // may be a secret of the profile, such as a session token.
        std::string message = e.what();
        // Cuts the library's leading "[json.exception...] " tag.
        if (const auto tag = message.find("] "); tag != std::string::npos) message.erase(0, tag + 2);
        if (const auto read = message.find("; last read: "); read != std::string::npos) {
            const auto expected = message.find("; expected", read);
            // Drops the quoted input but keeps the "; expected ..." part that may follow; without
            // one, the rest of the message goes.
            message.erase(read, expected == std::string::npos ? std::string::npos : expected - read);
        }
        throw PlayerStartError("the device profile " + name + " is not valid JSON: " + message);
    } catch (const nlohmann::json::out_of_range&) {
        // A number beyond a double ("1e400"): the only value the parser refuses so.
        throw PlayerStartError(name + ": the device profile member \"" + member() +
                               "\" holds a number too large for a double");
    }
}

void DeviceProfileFile::ResolvePaths(nlohmann::json& profile, const fs::path& workDir) {
    // Set before the loop, so the default is resolved like a given path: with the work folder
    // "/run" it becomes "/run/persistent".
    if (!profile.contains("persistentDataDir")) profile["persistentDataDir"] = "persistent";
    for (const char* member : PathMembers) {
        auto it = profile.find(member);
        // An empty path stays empty; joined to the work folder it would turn into that folder.
        if (it == profile.end() || !it->is_string() || it->get<std::string>().empty()) continue;
        const fs::path path = it->get<std::string>();
        // The path is tidied as text only, so nothing has to exist yet: "logs/../calls.txt" under
        // "/run" becomes "/run/calls.txt".
        if (path.is_relative()) *it = (workDir / path).lexically_normal().string();
    }
}

}  // namespace gameplayer
