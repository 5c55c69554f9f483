#pragma once
#include <cstddef>
#include <future>
#include <string>
#include <string_view>

namespace engine {

// Files the system keeps are replaced whole: written to a staged file (see
// StagingFolder), flushed to disk, then renamed over the old one.
class AtomicFile {
public:
    // How a write ended: error is empty when it succeeded.
    struct Outcome {
        bool ok = false;
        std::string error;
    };

    // Returns false (and leaves any old file as it was) when the write fails;
    // error receives the reason.
    static bool Write(const std::string& path, std::string_view content, std::string* error = nullptr);
    // The same write, whose flush and rename run on a thread of their own: flushing
    // waits behind whatever else the disk is writing, which must not stall the
    // caller. The staged file is made before this returns. Destroying the future
    // waits for the write.
    static std::future<Outcome> WriteInBackground(const std::string& path, std::string content);
    // Reads a whole file; false when it cannot be read.
    static bool Read(const std::string& path, std::string& out);
    // What Read leaves allocated past a text's end, so that a parser that reads ahead
    // (the JSON reader) takes the text where it is instead of a copy.
    static constexpr std::size_t ReadRoomPastEnd = 64;
};

}  // namespace engine
