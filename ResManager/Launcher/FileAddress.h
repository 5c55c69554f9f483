#pragma once
#include <string>
#include <string_view>

namespace ResModule {

// Local files read with a web request, as the packaged files are.
class FileAddress {
public:
    // "file://" and the absolute path, with every byte outside the unreserved
    // characters and '/' percent-encoded. A packaged data folder that is an address
    // already (a web build's) is kept as it is.
    static std::string For(std::string_view path);
};

}  // namespace ResModule
