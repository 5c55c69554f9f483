#include "tools/packer/StagedDirectory.h"

#include <unistd.h>

#include <fstream>
#include <system_error>

#include "tools/packer/PackError.h"

namespace packer {

namespace fs = std::filesystem;

namespace {

fs::path Sibling(const fs::path& target, const char* kind) {
    fs::path name = target.filename();
    name += std::string(".") + kind + "-" + std::to_string(::getpid());
    return target.parent_path() / name;
}

}  // namespace

StagedDirectory::StagedDirectory(fs::path target) : target_(fs::absolute(std::move(target)).lexically_normal()) {
    if (target_.filename().empty()) target_ = target_.parent_path();
    staging_ = Sibling(target_, "staging");
    std::error_code ec;
    fs::remove_all(staging_, ec);
    fs::create_directories(staging_, ec);
    if (ec) throw PackError("cannot create " + staging_.string() + ": " + ec.message());
    Write(MarkName, std::string_view("Written by the packer, which replaces this folder whole at its next run.\n"));
}

bool StagedDirectory::IsMarked(const fs::path& folder) {
    std::error_code ec;
    return fs::is_regular_file(folder / MarkName, ec);
}

StagedDirectory::~StagedDirectory() {
    if (committed_) return;
    std::error_code ec;
    fs::remove_all(staging_, ec);
}

void StagedDirectory::Write(const std::string& relative, std::span<const uint8_t> bytes) {
    const fs::path rel = fs::path(relative).lexically_normal();
    if (relative.empty() || rel.is_absolute() || rel.empty() || *rel.begin() == "..")
        throw PackError("refusing to write outside the output tree: " + relative);
    const fs::path path = staging_ / rel;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) throw PackError("cannot create " + path.parent_path().string() + ": " + ec.message());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw PackError("cannot write " + path.string());
}

void StagedDirectory::Write(const std::string& relative, std::string_view text) {
    Write(relative, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void StagedDirectory::Commit() {
    std::error_code ec;
    const fs::path old = Sibling(target_, "old");
    fs::remove_all(old, ec);
    const bool hadTarget = fs::exists(target_);
    if (hadTarget) {
        fs::rename(target_, old, ec);
        if (ec) throw PackError("cannot move " + target_.string() + " aside: " + ec.message());
    }
    fs::rename(staging_, target_, ec);
    if (ec) {
        std::error_code restore;
        if (hadTarget) fs::rename(old, target_, restore);
        throw PackError("cannot put " + target_.string() + " in place: " + ec.message());
    }
    committed_ = true;
    fs::remove_all(old, ec);
}

}  // namespace packer
