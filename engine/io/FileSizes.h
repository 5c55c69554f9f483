#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Sizes of regular files under one folder, for many names at once. Each look-up is a
// path walk in the kernel, so a long list of them is shared among a few threads.
class FileSizes {
public:
    // For each name (a path relative to folder), the size of the regular file there, in
    // the names' order; nothing where there is none or the folder cannot be opened.
    static std::vector<std::optional<std::uintmax_t>> Under(const std::string& folder,
                                                            std::span<const std::string_view> names);
};

}  // namespace engine
