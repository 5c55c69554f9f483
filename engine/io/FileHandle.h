#pragma once
#include <cstdio>
#include <memory>

namespace engine {

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};

// An open C file, closed when the handle goes.
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace engine
