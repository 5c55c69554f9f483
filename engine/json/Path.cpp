/*
 * Renders a chain of Path links as a readable place and raises the ParseError that carries it.
 */
#include "engine/json/Path.h"

#include <vector>

#include "engine/json/ParseError.h"

namespace engine::json::detail {

std::string Path::ToString() const {
    std::vector<const Path*> chain;
    // The root link has no parent and is left out, so a fault at the top gives an empty text.
    for (const Path* p = this; p != nullptr && p->parent != nullptr; p = p->parent) {
        chain.push_back(p);
    }
    std::string text;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if ((*it)->isIndex) {
            text += "[" + std::to_string((*it)->index) + "]";
        } else {
            // Member a, index 2, member b give a[2].b.
            if (!text.empty()) text += '.';
            text += (*it)->member;
        }
    }
    return text;
}

void Path::Fail(const std::string& problem) const {
    const std::string where = ToString();
    if (where.empty()) throw ParseError("cannot read JSON: " + problem);
    throw ParseError("cannot read JSON member \"" + where + "\": " + problem);
}

}  // namespace engine::json::detail
