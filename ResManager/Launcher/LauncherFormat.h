#pragma once
#include <string>
#include <string_view>

namespace ResModule {

// The launcher's number and text formats.
class LauncherFormat {
public:
    // Two decimals, a tie rounded away from zero: 0.125 gives "0.13".
    static std::string Fixed2(double value);
    // bytes / 2^20 with two decimals, then "MB": "12.50MB".
    static std::string MegaBytes(double bytes);
    // A format text whose placeholder {0} (also {0:anything}) receives arg; "{{" and
    // "}}" stand for braces. Any other brace is kept as it stands.
    static std::string FormatArg0(std::string_view format, std::string_view arg);
};

}  // namespace ResModule
