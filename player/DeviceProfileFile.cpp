#include "player/DeviceProfileFile.h"

#include <fstream>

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
        throw PlayerStartError(file.string() + ": " + e.what());
    }
    ResolvePaths(profile, workDir);
    return profile;
}

nlohmann::json DeviceProfileFile::Parse(std::istream& in, const std::string& name) {
    // Copying and printing a value recurse: deeper nesting would overflow the stack.
    const auto depthGuard = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > MaxDepth)
            throw PlayerStartError("the device profile " + name + " nests deeper than " + std::to_string(MaxDepth) +
                                   " levels");
        return true;
    };
    try {
        return nlohmann::json::parse(in, depthGuard);
    } catch (const nlohmann::json::parse_error& e) {
        // The parser's message says where ("at line 2, column 5"); what it last read
        // may be a secret of the profile, such as a session token.
        std::string message = e.what();
        if (const auto tag = message.find("] "); tag != std::string::npos) message.erase(0, tag + 2);
        if (const auto read = message.find("; last read: "); read != std::string::npos) {
            const auto expected = message.find("; expected", read);
            message.erase(read, expected == std::string::npos ? std::string::npos : expected - read);
        }
        throw PlayerStartError("the device profile " + name + " is not valid JSON: " + message);
    }
}

void DeviceProfileFile::ResolvePaths(nlohmann::json& profile, const fs::path& workDir) {
    if (!profile.contains("persistentDataDir")) profile["persistentDataDir"] = "persistent";
    for (const char* member : PathMembers) {
        auto it = profile.find(member);
        if (it == profile.end() || !it->is_string() || it->get<std::string>().empty()) continue;
        const fs::path path = it->get<std::string>();
        if (path.is_relative()) *it = (workDir / path).lexically_normal().string();
    }
}

}  // namespace gameplayer
