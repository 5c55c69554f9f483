#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/bundle/Asset.h"

namespace engine {

// A named run of bytes from a bundle (text files, code packages, metadata images).
class TextAsset : public Asset {
public:
    static constexpr BundleEntryKind Kind = BundleEntryKind::Text;

    TextAsset(std::string name, std::vector<uint8_t> bytes) : Asset(std::move(name)), bytes_(std::move(bytes)) {}

    BundleEntryKind EntryKind() const override { return Kind; }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    // The bytes as a string (no decoding; the bundle stores UTF-8 text as is).
    std::string Text() const { return std::string(bytes_.begin(), bytes_.end()); }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace engine
