#pragma once
#include <cstdint>

namespace engine {

// The kind of one entry of a bundle's table of contents. The values are stored in
// bundle files; Any is only a lookup wildcard and never stored.
enum class BundleEntryKind : uint8_t {
    Any = 0,
    Text = 1,
    ObjectTemplate = 2,
    Scene = 3,
    Manifest = 4,
};

inline bool IsStoredBundleEntryKind(uint8_t value) { return value >= 1 && value <= 4; }

inline const char* BundleEntryKindName(BundleEntryKind kind) {
    switch (kind) {
        case BundleEntryKind::Any: return "any";
        case BundleEntryKind::Text: return "text";
        case BundleEntryKind::ObjectTemplate: return "object template";
        case BundleEntryKind::Scene: return "scene";
        case BundleEntryKind::Manifest: return "manifest";
    }
    return "?";
}

}  // namespace engine
