/*
 * Looks up many file sizes against one open folder descriptor. Under splits the names into
 * consecutive shares, gives all but the first to helper threads and works through the first
 * itself. Each LookUp writes only to the part of the result that matches its names, so the threads
 * need no lock.
 */
#include "engine/io/FileSizes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>
#include <thread>

namespace engine {

namespace {

// Below this many names a single thread is as quick as starting others.
constexpr std::size_t NamesPerThread = 4096;
constexpr unsigned MaxThreads = 8;

struct FolderDescriptor {
    explicit FolderDescriptor(const std::string& path) : fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~FolderDescriptor() {
        if (fd >= 0) ::close(fd);
    }
    FolderDescriptor(const FolderDescriptor&) = delete;
    FolderDescriptor& operator=(const FolderDescriptor&) = delete;

    const int fd;
};

void LookUp(int folder, std::span<const std::string_view> names, std::span<std::optional<std::uintmax_t>> out) {
    std::string name;  // one buffer for the terminated copies
    for (std::size_t i = 0; i < names.size(); ++i) {
        name.assign(names[i]);
        struct stat st;
        // The flag 0 follows links, so a link to a regular file gives that file's size. A failed
        // look-up or another kind of entry leaves the slot empty.
        if (::fstatat(folder, name.c_str(), &st, 0) == 0 && S_ISREG(st.st_mode))
            out[i] = static_cast<std::uintmax_t>(st.st_size);
    }
}

}  // namespace

std::vector<std::optional<std::uintmax_t>> FileSizes::Under(const std::string& folder,
                                                           std::span<const std::string_view> names) {
    std::vector<std::optional<std::uintmax_t>> sizes(names.size());
    const FolderDescriptor dir(folder);
    // Leaving on an empty list also keeps wanted at 1 or more, which the division below relies on.
    if (dir.fd < 0 || names.empty()) return sizes;

    // Both divisions round up. With 3 or more hardware threads, 10000 names want 3 threads and a
    // share of 3334, so the shares hold 3334, 3334 and 3332. hardware_concurrency may give 0,
    // which counts as 1.
    const std::size_t wanted = std::min<std::size_t>({(names.size() + NamesPerThread - 1) / NamesPerThread, MaxThreads,
                                                      std::max(1u, std::thread::hardware_concurrency())});
    const std::size_t share = (names.size() + wanted - 1) / wanted;
    std::vector<std::jthread> helpers;
    std::size_t begin = share;  // the first share is this thread's
    try {
        for (; begin < names.size(); begin += share) {
            const std::size_t count = std::min(share, names.size() - begin);
            helpers.emplace_back(LookUp, dir.fd, names.subspan(begin, count), std::span(sizes).subspan(begin, count));
        }
    } catch (const std::system_error&) {
        // No more threads to be had: the rest is looked up here.
    }
    LookUp(dir.fd, names.first(share), std::span(sizes).first(share));
    // When a thread could not be started, begin still marks the first name not handed out, so
    // everything from there on is done here.
    if (begin < names.size()) LookUp(dir.fd, names.subspan(begin), std::span(sizes).subspan(begin));
    // The helpers write into sizes and use dir.fd, so they must end before either goes.
    helpers.clear();  // joins them
    return sizes;
}

}  // namespace engine
