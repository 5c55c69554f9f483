#pragma once
#include <string>

namespace gameplayer {

// A remote base address split into its origin ("http://host:port") and its path
// ("/game", or "" when it has none).
struct RemoteAddress {
    std::string origin;
    std::string path;

    static RemoteAddress Parse(const std::string& url);
};

}  // namespace gameplayer
