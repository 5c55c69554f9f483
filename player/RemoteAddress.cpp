/*
 * Cuts the path out of an address by searching for text.
 */
#include "player/RemoteAddress.h"

namespace gameplayer {

std::string RemoteAddress::PathOf(const std::string& url) {
    const size_t scheme = url.find("://");
    // After "http", "://" is found at 4, so the search starts at 7, past its slashes.
    const size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    const size_t pathStart = url.find('/', hostStart);
    return pathStart == std::string::npos ? "" : url.substr(pathStart);
}

}  // namespace gameplayer
