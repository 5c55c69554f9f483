#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/bundle/BundleHeader.h"
#include "engine/bundle/BundleManifest.h"
#include "engine/bundle/BundleTocEntry.h"
#include "engine/bundle/TemplateObject.h"

namespace engine {

// Encodes and decodes the parts of a bundle file (layout in BundleFormat.h). The
// decoders check every count and length against the bytes they were given and
// fail with a reason instead of reading past the end.
class BundleCodec {
public:
    static std::vector<uint8_t> EncodeHeader(const BundleHeader& header);
    static bool DecodeHeader(std::span<const uint8_t> bytes, BundleHeader& out, std::string& error);

    static std::vector<uint8_t> EncodeToc(const std::string& bundleName, const std::vector<BundleTocEntry>& entries);
    // Also rejects unknown kinds, empty names and a name used twice for one kind.
    static bool DecodeToc(std::span<const uint8_t> bytes, uint32_t entryCount, std::string& bundleName,
                          std::vector<BundleTocEntry>& out, std::string& error);

    static std::vector<uint8_t> EncodeObject(const TemplateObject& object);
    static bool DecodeObject(std::span<const uint8_t> bytes, TemplateObject& out, std::string& error);

    static std::vector<uint8_t> EncodeScene(const std::vector<TemplateObject>& objects);
    static bool DecodeScene(std::span<const uint8_t> bytes, std::vector<TemplateObject>& out, std::string& error);

    static std::vector<uint8_t> EncodeManifest(const BundleManifest::Entries& entries);
    static bool DecodeManifest(std::span<const uint8_t> bytes, BundleManifest::Entries& out, std::string& error);
};

}  // namespace engine
