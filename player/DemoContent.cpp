/*
 * Hands out the demo's paths, which the build sets as macros; each is empty when its macro is
 * undefined.
 */
#include "player/DemoContent.h"

namespace gameplayer {

std::optional<std::string> DemoContent::ContentDir() {
#ifdef DEMO_CONTENT_DIR
    return DEMO_CONTENT_DIR;
#else
    return std::nullopt;
#endif
}

std::optional<std::string> DemoContent::ProfilePath() {
#ifdef DEMO_PROFILE_PATH
    return DEMO_PROFILE_PATH;
#else
    return std::nullopt;
#endif
}

}  // namespace gameplayer
