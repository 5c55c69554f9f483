#include "engine/text/CloseMatch.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

size_t CloseMatch::Distance(std::string_view a, std::string_view b) {
    // Optimal string alignment distance over three rows.
    std::vector<size_t> before(b.size() + 1), previous(b.size() + 1), current(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) previous[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const bool same = Lower(a[i - 1]) == Lower(b[j - 1]);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (same ? 0 : 1)});
            if (i > 1 && j > 1 && Lower(a[i - 1]) == Lower(b[j - 2]) && Lower(a[i - 2]) == Lower(b[j - 1]))
                current[j] = std::min(current[j], before[j - 2] + 1);
        }
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return previous[b.size()];
}

std::optional<std::string> CloseMatch::Find(std::string_view typed, const std::vector<std::string_view>& known) {
    // Two slips for a long name, one for a short one: "nme" may mean "name", "x" means nothing.
    const size_t allowed = typed.size() >= 6 ? 2 : typed.size() >= 3 ? 1 : 0;
    std::optional<std::string> best;
    size_t bestDistance = allowed + 1;
    for (const auto name : known) {
        const size_t d = Distance(typed, name);
        if (d < bestDistance) {
            bestDistance = d;
            best = std::string(name);
        }
    }
    return best;
}

}  // namespace engine
