#pragma once
#include <filesystem>
#include <optional>

namespace packer {

// Where the packer writes: the server tree (what the base address serves) and the
// app's packaged data directory. Each is replaced whole.
struct PackOutputs {
    std::optional<std::filesystem::path> server;
    std::optional<std::filesystem::path> package;
};

}  // namespace packer
