/*
 * Answers which bundles a bundle depends on, from a list of names with their direct dependencies.
 * The constructor indexes that list by name, and the queries go through Find, which returns null
 * for an unlisted bundle; callers then get an empty result.
 */
#include "engine/bundle/BundleManifest.h"

#include <set>

namespace engine {

BundleManifest::BundleManifest(Entries entries, std::string name)
    : Asset(std::move(name)), entries_(std::move(entries)) {
    // Reads the member, as the parameter has been moved from.
    index_.reserve(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
}

const std::vector<std::string>* BundleManifest::Find(const std::string& bundleName) const {
    auto it = index_.find(bundleName);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

std::vector<std::string> BundleManifest::AllBundles() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_) out.push_back(e.first);
    return out;
}

std::vector<std::string> BundleManifest::DirectDependencies(const std::string& bundleName) const {
    const auto* deps = Find(bundleName);
    return deps ? *deps : std::vector<std::string>{};
}

std::vector<std::string> BundleManifest::AllDependencies(const std::string& bundleName) const {
    std::vector<std::string> out;
    // Seeding with the start keeps it out of its own result when dependencies form a cycle.
    std::set<std::string> seen{bundleName};
    // Iterative depth-first walk, so a long chain cannot exhaust the stack.
    std::vector<std::pair<const std::vector<std::string>*, size_t>> stack;
    if (const auto* deps = Find(bundleName)) stack.push_back({deps, 0});
    while (!stack.empty()) {
        auto& [deps, next] = stack.back();
        if (next == deps->size()) {
            stack.pop_back();
            continue;
        }
        // Advance next before the push below, which may reallocate the stack and invalidate both
        // references. If A needs B and C, and B needs C, the result is B, C.
        const std::string& dep = (*deps)[next++];
        if (!seen.insert(dep).second) continue;
        out.push_back(dep);
        if (const auto* sub = Find(dep)) stack.push_back({sub, 0});
    }
    return out;
}

}  // namespace engine
