#pragma once
#include <string>
#include <string_view>

namespace engine {

// Files the system keeps are replaced whole: written to a staged file (see
// StagingFolder), flushed to disk, then renamed over the old one.
class AtomicFile {
public:
    // Returns false (and leaves any old file as it was) when the write fails;
    // error receives the reason.
    static bool Write(const std::string& path, std::string_view content, std::string* error = nullptr);
    // Reads a whole file; false when it cannot be read.
    static bool Read(const std::string& path, std::string& out);
};

}  // namespace engine
