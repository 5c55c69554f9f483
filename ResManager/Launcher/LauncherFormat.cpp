/*
 * Turns numbers and localised templates into the launcher's display text. MegaBytes scales a byte
 * count and leaves the rounding to Fixed2; FormatArg0 puts such a text into a template.
 */
#include "ResManager/Launcher/LauncherFormat.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace ResModule {

std::string LauncherFormat::Fixed2(double value) {
    // Only an exact tie needs care: printf would round it to even.
    const double twice = value * 200.0;
    // The fused multiply-add rounds once, so a zero here proves that twice is the exact product
    // and not a near miss rounded onto a tie.
    const bool exact = std::fma(value, 200.0, -twice) == 0.0;
    if (exact && std::isfinite(twice) && std::fabs(twice) < 9e15 && twice == std::floor(twice) &&
        std::fmod(twice, 2.0) != 0.0) {
        // An odd twice is a tie: 0.125 gives 25, then (25 + 1) / 2 = 13 hundredths, "0.13".
        const auto hundredths = static_cast<int64_t>((std::fabs(twice) + 1) / 2);
        char buf[48];
        std::snprintf(buf, sizeof buf, "%s%lld.%02lld", value < 0 ? "-" : "",
                      static_cast<long long>(hundredths / 100), static_cast<long long>(hundredths % 100));
        return buf;
    }
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.2f", value);
    return buf;
}

std::string LauncherFormat::MegaBytes(double bytes) { return Fixed2(bytes / 1048576.0) + "MB"; }

std::string LauncherFormat::FormatArg0(std::string_view format, std::string_view arg) {
    std::string out;
    out.reserve(format.size() + arg.size());
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '{' && i + 2 < format.size() && format[i + 1] == '0' &&
            (format[i + 2] == '}' || format[i + 2] == ':')) {
            const size_t close = format.find('}', i + 2);
            // Without a closing brace the text is kept literally. An inserted arg is not scanned
            // again, so its own braces survive.
            if (close != std::string_view::npos) {
                out += arg;
                i = close + 1;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

}  // namespace ResModule
