#include "player/RemoteAddress.h"

namespace gameplayer {

RemoteAddress RemoteAddress::Parse(const std::string& url) {
    const size_t scheme = url.find("://");
    const size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    const size_t pathStart = url.find('/', hostStart);
    if (pathStart == std::string::npos) return {url, ""};
    return {url.substr(0, pathStart), url.substr(pathStart)};
}

}  // namespace gameplayer
