#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/bundle/Asset.h"

namespace engine {

// The dependency manifest of a bundle build: every bundle with its direct
// dependencies, stored as one entry of the manifest bundle.
class BundleManifest : public Asset {
public:
    static constexpr BundleEntryKind Kind = BundleEntryKind::Manifest;
    // The name of the manifest entry inside its bundle.
    static constexpr const char* AssetName = "BundleManifest";
    // Bundle name and its direct dependencies, in build order.
    using Entries = std::vector<std::pair<std::string, std::vector<std::string>>>;

    explicit BundleManifest(Entries entries, std::string name = AssetName);

    BundleEntryKind EntryKind() const override { return Kind; }
    const Entries& GetEntries() const { return entries_; }

    std::vector<std::string> AllBundles() const;
    // Empty for a bundle the manifest does not list.
    std::vector<std::string> DirectDependencies(const std::string& bundleName) const;
    // Every bundle reached through dependencies, depth first in listed order, each
    // once and never the bundle itself (a cycle ends where it comes back).
    std::vector<std::string> AllDependencies(const std::string& bundleName) const;

private:
    const std::vector<std::string>* Find(const std::string& bundleName) const;

    Entries entries_;
    // First entry of each name; the keys view the names in entries_, which never change.
    std::unordered_map<std::string_view, size_t> index_;
};

}  // namespace engine
