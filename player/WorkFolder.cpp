#include "player/WorkFolder.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace gameplayer {

namespace fs = std::filesystem;

fs::path WorkFolder::DefaultFor(const fs::path& content, bool demo) {
    const fs::path full = fs::weakly_canonical(fs::absolute(content));
    std::string name = demo ? "demo" : full.filename().string();
    if (name.empty()) name = "content";
    char mark[16];
    std::snprintf(mark, sizeof mark, "%08zx", std::hash<std::string>{}(full.string()) & 0xffffffffu);
    return fs::temp_directory_path() / "game-client-player" / (name + "-" + mark);
}

bool WorkFolder::Holds(const fs::path& folder, const fs::path& path) {
    const auto outer = fs::weakly_canonical(fs::absolute(folder));
    const auto inner = fs::weakly_canonical(fs::absolute(path));
    const auto [endOuter, endInner] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return endOuter == outer.end();
}

bool WorkFolder::Empty(const fs::path& folder, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        fs::remove_all(it->path(), ec);
        if (ec) break;
    }
    if (ec) error = "cannot empty the work folder " + folder.string() + ": " + ec.message();
    return !ec;
}

}  // namespace gameplayer
