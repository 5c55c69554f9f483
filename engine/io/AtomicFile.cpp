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
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    if (size < 0 || !in.seekg(0)) {
        std::ostringstream ss;
        ss << in.rdbuf();
        out = ss.str();
        return true;
    }
    // Read in one piece, with a little room past the end, so that a parser that
    // reads ahead (the JSON reader) takes the text where it is instead of a copy.
    constexpr size_t ReadAheadRoom = 64;
    std::string text;
    text.reserve(static_cast<size_t>(size) + ReadAheadRoom);
    text.resize(static_cast<size_t>(size));
    in.read(text.data(), size);
    text.resize(static_cast<size_t>(in.gcount()));
    if (in.bad()) return false;
    out = std::move(text);
    return true;
}

}  // namespace engine
