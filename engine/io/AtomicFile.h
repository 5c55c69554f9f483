#pragma once
#include <string>
#include <string_view>

namespace engine {

// Files the system keeps are replaced whole: written to a temporary file in the
// same folder, flushed, then renamed over the old one.
class AtomicFile {
public:
    // Returns false (and leaves any old file as it was) when the write fails;
    // error receives the reason.
    static bool Write(const std::string& path, std::string_view content, std::string* error = nullptr);
    // The temporary path used beside a final path.
    static std::string TempPathFor(const std::string& path);
    // Reads a whole file; false when it cannot be read.
    static bool Read(const std::string& path, std::string& out);
};

}  // namespace engine
