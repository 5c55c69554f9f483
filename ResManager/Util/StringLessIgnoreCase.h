#pragma once
#include <string_view>

#include "ResManager/Util/StringCompareIgnoreCase.h"

namespace ResModule {

// Ordinal ignore-case order (see StringCompareIgnoreCase), for sorting and for
// ordered maps: std::map<std::string, V, StringLessIgnoreCase>.
class StringLessIgnoreCase {
public:
    using is_transparent = void;

    bool operator()(std::string_view x, std::string_view y) const {
        return StringCompareIgnoreCase::Compare(x, y) < 0;
    }
};

}  // namespace ResModule
