#pragma once
#include <string>

namespace gameplayer {

// A remote base address's path after its origin ("http://host:port"): "/game", or ""
// when it has none.
struct RemoteAddress {
    static std::string PathOf(const std::string& url);
};

}  // namespace gameplayer
