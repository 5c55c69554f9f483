#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include <stdlib.h>

namespace testsupport {

class TestFiles {
public:
    // A whole file as it is on disk; "" when it cannot be read.
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Overwrites the first place where the file holds `from` with `to` (as long), as a
    // changed byte on the device would; false when the file does not hold it.
    static bool Overwrite(const std::filesystem::path& path, std::string_view from, std::string_view to) {
        std::string bytes = Read(path);
        const auto at = bytes.find(from);
        if (at == std::string::npos || from.size() != to.size()) return false;
        bytes.replace(at, to.size(), to);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        return true;
    }

    // A new, empty folder under the temporary folder, named prefix-XXXXXX.
    static std::filesystem::path MakeScratchDir(const std::string& prefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
        return pattern;
    }
};

}  // namespace testsupport
