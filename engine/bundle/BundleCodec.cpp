/*
 * Turns the parts of a bundle file into bytes and back: header, table of contents, object records,
 * scenes and manifests. Encoders append to a fresh vector through a ByteWriter, and the matching
 * decoder reads the same fields in the same order, so a layout change has to be made on both
 * sides. A decoder returns false with a reason in error, and its output may then be partly filled,
 * so callers should use it only after true. Header and table of contents are tied together by the
 * entry count, which is stored in the first and needed to decode the second.
 */
#include "engine/bundle/BundleCodec.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "engine/bundle/BundleFormat.h"
#include "engine/bundle/ByteReader.h"
#include "engine/bundle/ByteWriter.h"

namespace engine {
namespace {

// Smallest encoded size of each record, where an empty string still takes its 4-byte length. They
// bound a stored count by the bytes left before memory is reserved for it: with 20 bytes left, at
// most two objects of 8 bytes can follow. A new fixed field in a record must be added here too.
constexpr size_t MinStringSize = 4;
constexpr size_t MinObjectSize = MinStringSize + 4;     // name + component count
constexpr size_t MinComponentSize = MinStringSize + 4;  // type name + field count
constexpr size_t MinFieldSize = 2 * MinStringSize;
constexpr size_t MinManifestEntrySize = MinStringSize + 4;

void WriteObject(ByteWriter& w, const TemplateObject& object) {
    w.String(object.name);
    w.U32(static_cast<uint32_t>(object.components.size()));
    for (const auto& c : object.components) {
        w.String(c.typeName);
        w.U32(static_cast<uint32_t>(c.fields.size()));
        for (const auto& [key, value] : c.fields) {
            w.String(key);
            w.String(value);
        }
    }
}

// Shared by single templates and scenes, so it stops after one record and leaves any following
// bytes to the caller.
bool ReadObject(ByteReader& r, TemplateObject& out, std::string& error) {
    uint32_t componentCount = 0;
    if (!r.String(out.name) || !r.Count(componentCount, MinComponentSize)) {
        error = "object record cut short";
        return false;
    }
    out.components.clear();
    out.components.reserve(componentCount);
    for (uint32_t i = 0; i < componentCount; ++i) {
        TemplateComponent c;
        uint32_t fieldCount = 0;
        if (!r.String(c.typeName) || !r.Count(fieldCount, MinFieldSize)) {
            error = "component record cut short";
            return false;
        }
        for (uint32_t f = 0; f < fieldCount; ++f) {
            std::string key, value;
            if (!r.String(key) || !r.String(value)) {
                error = "component field cut short";
                return false;
            }
            // emplace doesn't overwrite an existing key, so a repeated field is refused instead of
            // one value silently winning.
            if (!c.fields.emplace(std::move(key), std::move(value)).second) {
                error = "component field named twice";
                return false;
            }
        }
        out.components.push_back(std::move(c));
    }
    return true;
}

// Called last by the decoders of variable-length parts: leftover bytes mean that the counts and
// the data disagree, even though every read succeeded.
bool ExpectEnd(const ByteReader& r, std::string& error) {
    if (r.AtEnd()) return true;
    error = "unexpected bytes after the record";
    return false;
}

}  // namespace

std::vector<uint8_t> BundleCodec::EncodeHeader(const BundleHeader& header) {
    std::vector<uint8_t> out;
    out.reserve(BundleFormat::HeaderSize);
    ByteWriter w(out);
    for (uint8_t b : BundleFormat::Magic) w.U8(b);
    w.U32(header.version);
    w.U64(header.tocOffset);
    w.U64(header.tocLength);
    w.U32(header.entryCount);
    // The reserved field; with it the sizes add up to HeaderSize: 4 + 4 + 8 + 8 + 4 + 4 = 32.
    w.U32(0);
    return out;
}

bool BundleCodec::DecodeHeader(std::span<const uint8_t> bytes, BundleHeader& out, std::string& error) {
    // This check covers all the reads below, which is why their results are ignored: after the 4
    // magic bytes, 28 remain for fields of 4 + 8 + 8 + 4 + 4. The table's offset and length are
    // not compared with the file size here, since only the header bytes are at hand.
    if (bytes.size() < BundleFormat::HeaderSize) {
        error = "header cut short";
        return false;
    }
    if (!std::equal(BundleFormat::Magic.begin(), BundleFormat::Magic.end(), bytes.begin())) {
        error = "not a bundle file (wrong magic)";
        return false;
    }
    ByteReader r(bytes.subspan(BundleFormat::Magic.size()));
    uint32_t reserved = 0;
    r.U32(out.version);
    r.U64(out.tocOffset);
    r.U64(out.tocLength);
    r.U32(out.entryCount);
    r.U32(reserved);
    if (out.version != BundleFormat::Version) {
        error = "unsupported bundle version " + std::to_string(out.version);
        return false;
    }
    return true;
}

// The number of entries is not written here; it has to go into the header's entryCount, or
// DecodeToc will fail.
std::vector<uint8_t> BundleCodec::EncodeToc(const std::string& bundleName, const std::vector<BundleTocEntry>& entries) {
    std::vector<uint8_t> out;
    ByteWriter w(out);
    w.String(bundleName);
    for (const auto& e : entries) {
        w.U8(static_cast<uint8_t>(e.kind));
        w.String(e.name);
        w.U64(e.offset);
        w.U64(e.length);
    }
    return out;
}

bool BundleCodec::DecodeToc(std::span<const uint8_t> bytes, uint32_t entryCount, std::string& bundleName,
                            std::vector<BundleTocEntry>& out, std::string& error) {
    ByteReader r(bytes);
    if (!r.String(bundleName)) {
        error = "table of contents cut short";
        return false;
    }
    // Dividing avoids the overflow that multiplying the count could cause. With 100 bytes left and
    // at least 21 per entry, a count of 4 passes and 5 is refused before anything is reserved.
    if (entryCount > r.Remaining() / BundleFormat::MinTocEntrySize) {
        error = "entry count larger than the table of contents";
        return false;
    }
    out.clear();
    out.reserve(entryCount);
    std::set<std::pair<BundleEntryKind, std::string>> seen;
    for (uint32_t i = 0; i < entryCount; ++i) {
        BundleTocEntry e;
        uint8_t kind = 0;
        if (!r.U8(kind) || !r.String(e.name) || !r.U64(e.offset) || !r.U64(e.length)) {
            error = "table of contents cut short";
            return false;
        }
        // Tested on the raw byte before the cast, so that no entry carries a value outside the
        // stored kinds; 0 (Any) is refused as well.
        if (!IsStoredBundleEntryKind(kind)) {
            error = "entry of unknown kind " + std::to_string(kind);
            return false;
        }
        e.kind = static_cast<BundleEntryKind>(kind);
        if (e.name.empty()) {
            error = "entry without a name";
            return false;
        }
        // The key includes the kind, so a text and a scene may share a name. The set takes a copy
        // of the name, which leaves e intact for the move below.
        if (!seen.emplace(e.kind, e.name).second) {
            error = "entry named twice: " + e.name;
            return false;
        }
        out.push_back(std::move(e));
    }
    return ExpectEnd(r, error);
}

std::vector<uint8_t> BundleCodec::EncodeObject(const TemplateObject& object) {
    std::vector<uint8_t> out;
    ByteWriter w(out);
    WriteObject(w, object);
    return out;
}

// ExpectEnd runs only if the record was read, so it can't replace the first error.
bool BundleCodec::DecodeObject(std::span<const uint8_t> bytes, TemplateObject& out, std::string& error) {
    ByteReader r(bytes);
    return ReadObject(r, out, error) && ExpectEnd(r, error);
}

std::vector<uint8_t> BundleCodec::EncodeScene(const std::vector<TemplateObject>& objects) {
    std::vector<uint8_t> out;
    ByteWriter w(out);
    w.U32(static_cast<uint32_t>(objects.size()));
    for (const auto& o : objects) WriteObject(w, o);
    return out;
}

bool BundleCodec::DecodeScene(std::span<const uint8_t> bytes, std::vector<TemplateObject>& out, std::string& error) {
    ByteReader r(bytes);
    uint32_t count = 0;
    if (!r.Count(count, MinObjectSize)) {
        error = "scene object count larger than the scene";
        return false;
    }
    out.clear();
    out.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        TemplateObject o;
        // ReadObject has already set the reason.
        if (!ReadObject(r, o, error)) return false;
        out.push_back(std::move(o));
    }
    return ExpectEnd(r, error);
}

std::vector<uint8_t> BundleCodec::EncodeManifest(const BundleManifest::Entries& entries) {
    std::vector<uint8_t> out;
    ByteWriter w(out);
    w.U32(static_cast<uint32_t>(entries.size()));
    for (const auto& [name, deps] : entries) {
        w.String(name);
        w.U32(static_cast<uint32_t>(deps.size()));
        for (const auto& d : deps) w.String(d);
    }
    return out;
}

bool BundleCodec::DecodeManifest(std::span<const uint8_t> bytes, BundleManifest::Entries& out, std::string& error) {
    ByteReader r(bytes);
    uint32_t count = 0;
    if (!r.Count(count, MinManifestEntrySize)) {
        error = "manifest bundle count larger than the manifest";
        return false;
    }
    out.clear();
    out.reserve(count);
    // Views of the names already in out, which the reserve above keeps in place.
    std::unordered_set<std::string_view> names;
    names.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        std::string name;
        uint32_t depCount = 0;
        // Each dependency takes at least its 4-byte length, which bounds the reserve below.
        if (!r.String(name) || !r.Count(depCount, MinStringSize)) {
            error = "manifest entry cut short";
            return false;
        }
        if (names.contains(name)) {
            error = "manifest lists a bundle twice: " + name;
            return false;
        }
        std::vector<std::string> deps;
        deps.reserve(depCount);
        for (uint32_t d = 0; d < depCount; ++d) {
            std::string dep;
            if (!r.String(dep)) {
                error = "manifest entry cut short";
                return false;
            }
            deps.push_back(std::move(dep));
        }
        out.emplace_back(std::move(name), std::move(deps));
        // The view must refer to the string stored in out: the local name has been moved from and
        // ends with this iteration.
        names.insert(out.back().first);
    }
    return ExpectEnd(r, error);
}

}  // namespace engine
