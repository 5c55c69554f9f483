#pragma once
#include <filesystem>
#include <string>

namespace gameplayer {

// The work folder of a run: where the profile's relative data folders lie, kept
// between runs so that a second start finds what the first left.
class WorkFolder {
public:
    // One folder per content under the temporary directory, named after the
    // content's folder ("demo" for the built-in demo) with a short mark of its full
    // path, so that two contents never share their state.
    static std::filesystem::path DefaultFor(const std::filesystem::path& content, bool demo);
    // Whether path is the folder or lies inside it.
    static bool Holds(const std::filesystem::path& folder, const std::filesystem::path& path);
    // Removes everything inside the folder (made when missing); false with the error.
    static bool Empty(const std::filesystem::path& folder, std::string& error);
};

}  // namespace gameplayer
