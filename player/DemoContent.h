#pragma once
#include <optional>
#include <string>

namespace gameplayer {

// Where the build put the built-in demo: the folder with the packed "server" and
// "package" trees, and the demo device profile. None when the build has no demo.
class DemoContent {
public:
    static std::optional<std::string> ContentDir();
    static std::optional<std::string> ProfilePath();
};

}  // namespace gameplayer
