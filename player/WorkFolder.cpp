/*
 * Chooses, marks and empties the folder a run keeps its state in. The mark file links the steps:
 * Prepare writes it into an empty folder, and Empty later takes it as leave to delete. Failures
 * travel in an error_code and come out as false with a message.
 */
#include "player/WorkFolder.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>

namespace gameplayer {

namespace fs = std::filesystem;

// The path is made absolute and normalized first, so that two spellings of one folder give the
// same hash. The mask keeps 32 bits, which print as exactly eight hex digits.
fs::path WorkFolder::DefaultFor(const fs::path& content, bool demo) {
    const fs::path full = fs::weakly_canonical(fs::absolute(content));
    std::string name = demo ? "demo" : full.filename().string();
    if (name.empty()) name = "content";
    char mark[16];
    std::snprintf(mark, sizeof mark, "%08zx", std::hash<std::string>{}(full.string()) & 0xffffffffu);
    return fs::temp_directory_path() / "game-client-player" / (name + "-" + mark);
}

// Compares whole path components, not characters: /a/b holds /a/b and /a/b/c, but not /a/bc.
bool WorkFolder::Holds(const fs::path& folder, const fs::path& path) {
    const auto outer = fs::weakly_canonical(fs::absolute(folder));
    const auto inner = fs::weakly_canonical(fs::absolute(path));
    const auto [endOuter, endInner] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return endOuter == outer.end();
}

namespace {

// A folder that cannot be opened also counts as empty, with ec set, so callers must look at ec
// too.
bool IsEmpty(const fs::path& folder, std::error_code& ec) {
    return fs::directory_iterator(folder, ec) == fs::directory_iterator();
}

}  // namespace

bool WorkFolder::Prepare(const fs::path& folder, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!ec && IsEmpty(folder, ec)) {
        std::ofstream mark(folder / MarkName, std::ios::binary | std::ios::trunc);
        mark << "A work folder of the player: its --fresh empties this folder.\n";
        // Closed before the test, because a buffered write may fail only when it is flushed.
        mark.close();
        if (!mark) ec = std::make_error_code(std::errc::io_error);
    }
    if (ec) error = "cannot make the work folder " + folder.string() + ": " + ec.message();
    return !ec;
}

bool WorkFolder::Empty(const fs::path& folder, std::string& error) {
    std::error_code ec;
    if (!fs::exists(folder, ec)) return true;
    if (!IsEmpty(folder, ec) && !ec && !fs::exists(folder / MarkName, ec)) {
        error = "--fresh empties only a work folder that the player made, and " + folder.string() +
                " holds files of its own (it has no " + MarkName + "): give --work a new or empty folder";
        return false;
    }
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        // The mark stays, so that the next --fresh still accepts the folder once new files lie in
        // it.
        if (it->path().filename() == MarkName) continue;
        fs::remove_all(it->path(), ec);
        if (ec) break;
    }
    if (ec) error = "cannot empty the work folder " + folder.string() + ": " + ec.message();
    return !ec;
}

}  // namespace gameplayer
