#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/bundle/BundleEntryKind.h"
#include "engine/bundle/BundleManifest.h"
#include "engine/bundle/TemplateObject.h"

namespace engine {

// Builds a bundle file (layout in BundleFormat.h). Entries keep the order in
// which they were added. Adding an entry with an empty name, or a name already
// used for the same kind, throws std::invalid_argument: that is a fault of the
// content description, which the build side must report.
class BundleWriter {
public:
    explicit BundleWriter(std::string bundleName = "") : bundleName_(std::move(bundleName)) {}

    void AddTextAsset(const std::string& name, std::vector<uint8_t> bytes);
    void AddTextAsset(const std::string& name, std::string_view text);
    void AddObjectTemplate(const std::string& name, const TemplateObject& object);
    void AddScene(const std::string& sceneName, const std::vector<TemplateObject>& objects);
    // The dependency manifest entry, named BundleManifest::AssetName.
    void SetManifest(const BundleManifest::Entries& bundles);

    size_t EntryCount() const { return entries_.size(); }
    const std::string& BundleName() const { return bundleName_; }

    std::vector<uint8_t> Build() const;
    // Writes Build() to a file atomically; false with the reason on failure.
    bool WriteFile(const std::string& path, std::string* error = nullptr) const;

private:
    struct Entry {
        BundleEntryKind kind;
        std::string name;
        std::vector<uint8_t> data;
    };
    void Add(BundleEntryKind kind, const std::string& name, std::vector<uint8_t> data);

    std::string bundleName_;
    std::vector<Entry> entries_;
    std::set<std::pair<BundleEntryKind, std::string>> names_;
};

}  // namespace engine
