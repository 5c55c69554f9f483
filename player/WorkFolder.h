#pragma once
#include <filesystem>
#include <string>

namespace gameplayer {

// The work folder of a run: where the profile's relative data folders lie, kept
// between runs so that a second start finds what the first left. A folder the
// player makes, or finds empty, bears a mark file; --fresh empties only such a
// folder (or an empty one), so that a folder of the user's own keeps its files.
class WorkFolder {
public:
    static constexpr const char* MarkName = ".player-work-folder";

    // One folder per content under the temporary directory, named after the
    // content's folder ("demo" for the built-in demo) with a short mark of its full
    // path, so that two contents never share their state.
    static std::filesystem::path DefaultFor(const std::filesystem::path& content, bool demo);
    // Whether path is the folder or lies inside it.
    static bool Holds(const std::filesystem::path& folder, const std::filesystem::path& path);
    // Makes the folder when missing and marks it when it is new or empty; false
    // with the error.
    static bool Prepare(const std::filesystem::path& folder, std::string& error);
    // Removes everything inside the folder but its mark; refuses (false with the
    // error and what to do) a folder that holds files and no mark.
    static bool Empty(const std::filesystem::path& folder, std::string& error);
};

}  // namespace gameplayer
