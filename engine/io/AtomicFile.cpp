#include "engine/io/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <unistd.h>

namespace engine {
namespace {
struct FileCloser {
    void operator()(std::FILE* f) const { if (f) std::fclose(f); }
};
void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}
}  // namespace

std::string AtomicFile::TempPathFor(const std::string& path) { return path + ".tmp"; }

bool AtomicFile::Write(const std::string& path, std::string_view content, std::string* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    const std::string temp = TempPathFor(path);
    {
        std::unique_ptr<std::FILE, FileCloser> f(std::fopen(temp.c_str(), "wb"));
        if (!f) {
            SetError(error, "cannot create " + temp + ": " + std::strerror(errno));
            return false;
        }
        const bool ok = std::fwrite(content.data(), 1, content.size(), f.get()) == content.size() &&
                        std::fflush(f.get()) == 0 && ::fsync(fileno(f.get())) == 0;
        if (!ok) {
            SetError(error, "cannot write " + temp + ": " + std::strerror(errno));
            f.reset();
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        SetError(error, "cannot replace " + path + ": " + ec.message());
        fs::remove(temp, ec);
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
