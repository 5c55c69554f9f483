#include "engine/io/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "engine/io/StagingFolder.h"

namespace engine {
namespace {
void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}
}  // namespace

bool AtomicFile::Write(const std::string& path, std::string_view content, std::string* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    std::string staged, why;
    FileHandle f = StagingFolder::Create(path, staged, why);
    if (!f) {
        SetError(error, why);
        return false;
    }
    bool ok = std::fwrite(content.data(), 1, content.size(), f.get()) == content.size() &&
              std::fflush(f.get()) == 0 && ::fsync(fileno(f.get())) == 0;
    ok = std::fclose(f.release()) == 0 && ok;
    if (!ok) {
        SetError(error, "cannot write " + staged + ": " + std::strerror(errno));
        fs::remove(staged, ec);
        return false;
    }
    fs::rename(staged, target, ec);
    if (ec) {
        SetError(error, "cannot replace " + path + ": " + ec.message());
        fs::remove(staged, ec);
        return false;
    }
    return true;
}

bool AtomicFile::Read(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

}  // namespace engine
