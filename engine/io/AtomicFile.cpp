/*
 * Replaces and reads whole files. Both kinds of write pass through Stage, which makes the staged
 * file, and then Commit, which gives it to StagingFolder together with the content. Write runs the
 * two on the calling thread, while WriteInBackground runs Stage at once and Commit on a new
 * thread.
 */
#include "engine/io/AtomicFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/io/StagingFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

struct Staged {
    FileHandle file;
    std::string path;
};

bool Stage(const std::string& path, Staged& staged, std::string* error) {
    std::error_code ec;
    const fs::path target(path);
    // Files for the persistent data folder are staged in a folder of their own, so Create does not
    // make the target's folder; without it the rename would fail.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    std::string why;
    staged.file = StagingFolder::Create(path, staged.path, why);
    if (!staged.file) SetError(error, why);
    return staged.file != nullptr;
}

bool Commit(const std::string& path, std::string_view content, Staged& staged, std::string* error) {
    std::string why;
    // The handle moves out here, so a Staged can be committed only once.
    if (StagingFolder::PutInPlace(std::move(staged.file), staged.path, path, why, content)) return true;
    SetError(error, why);
    return false;
}

}  // namespace

bool AtomicFile::Write(const std::string& path, std::string_view content, std::string* error) {
    Staged staged;
    return Stage(path, staged, error) && Commit(path, content, staged, error);
}

std::future<AtomicFile::Outcome> AtomicFile::WriteInBackground(const std::string& path, std::string content) {
    Staged staged;
    Outcome failed;
    if (!Stage(path, staged, &failed.error)) {
        // With nothing staged there is no work for a thread: the caller gets a future that is
        // already complete and carries the error.
        std::promise<Outcome> done;
        done.set_value(std::move(failed));
        return done.get_future();
    }
    return std::async(std::launch::async, [path, content = std::move(content), staged = std::move(staged)]() mutable {
        Outcome outcome;
        outcome.ok = Commit(path, content, staged, &outcome.error);
        return outcome;
    });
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
    // Read in one piece, with room past the end (see ReadRoomPastEnd).
    std::string text;
    // Reserving first matters: resize alone need not leave spare capacity. A 100-byte file gets
    // room for at least 164 bytes, and the later resize and move keep that buffer.
    text.reserve(static_cast<size_t>(size) + ReadRoomPastEnd);
    text.resize(static_cast<size_t>(size));
    in.read(text.data(), size);
    // A file that shrank after it was measured gives fewer bytes, and the text is cut to those.
    text.resize(static_cast<size_t>(in.gcount()));
    if (in.bad()) return false;
    out = std::move(text);
    return true;
}

}  // namespace engine
