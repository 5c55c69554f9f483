#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include <stdlib.h>

namespace testsupport {

class TestFiles {
public:
    // A whole file as it is on disk; "" when it cannot be read.
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // A new, empty folder under the temporary folder, named prefix-XXXXXX.
    static std::filesystem::path MakeScratchDir(const std::string& prefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
        return pattern;
    }
};

}  // namespace testsupport
