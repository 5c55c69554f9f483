/*
 * Collects encoded entries in memory and lays them out as header, table of contents, then data.
 * The Add methods encode their content first and pass it to Add, which checks the name and stores
 * the bytes. Build only reads this state, so it can be called repeatedly and between additions;
 * WriteFile saves its result.
 */
#include "engine/bundle/BundleWriter.h"

#include <stdexcept>

#include "engine/bundle/BundleCodec.h"
#include "engine/bundle/BundleFormat.h"
#include "engine/bundle/BundleHeader.h"
#include "engine/bundle/BundleTocEntry.h"
#include "engine/io/AtomicFile.h"

namespace engine {

void BundleWriter::Add(BundleEntryKind kind, const std::string& name, std::vector<uint8_t> data) {
    if (name.empty()) throw std::invalid_argument("bundle entry without a name");
    // The key is the pair of kind and name, so a text asset and a scene may share a name. The
    // check comes before push_back, so a rejected entry never reaches entries_.
    if (!names_.emplace(kind, name).second)
        throw std::invalid_argument(std::string("bundle ") + BundleEntryKindName(kind) + " entry named twice: " + name);
    entries_.push_back({kind, name, std::move(data)});
}

void BundleWriter::AddTextAsset(const std::string& name, std::vector<uint8_t> bytes) {
    Add(BundleEntryKind::Text, name, std::move(bytes));
}

void BundleWriter::AddTextAsset(const std::string& name, std::string_view text) {
    Add(BundleEntryKind::Text, name, std::vector<uint8_t>(text.begin(), text.end()));
}

void BundleWriter::AddObjectTemplate(const std::string& name, const TemplateObject& object) {
    Add(BundleEntryKind::ObjectTemplate, name, BundleCodec::EncodeObject(object));
}

void BundleWriter::AddScene(const std::string& sceneName, const std::vector<TemplateObject>& objects) {
    Add(BundleEntryKind::Scene, sceneName, BundleCodec::EncodeScene(objects));
}

// The entry name is fixed, so a second call on the same writer throws as a duplicate.
void BundleWriter::SetManifest(const BundleManifest::Entries& bundles) {
    Add(BundleEntryKind::Manifest, BundleManifest::AssetName, BundleCodec::EncodeManifest(bundles));
}

std::vector<uint8_t> BundleWriter::Build() const {
    // The table's size does not depend on the offsets it holds, so lay it out once
    // with zero offsets to learn where the data starts.
    std::vector<BundleTocEntry> toc;
    toc.reserve(entries_.size());
    for (const auto& e : entries_) toc.push_back({e.kind, e.name, 0, e.data.size()});
    const uint64_t tocLength = BundleCodec::EncodeToc(bundleName_, toc).size();
    uint64_t offset = BundleFormat::HeaderSize + tocLength;
    // Data lies back to back in entry order. Lengths 10, 0 and 5 with data starting at D give
    // offsets D, D + 10 and D + 10, so an empty entry shares its offset with the next one.
    for (auto& t : toc) {
        t.offset = offset;
        offset += t.length;
    }

    BundleHeader header;
    header.version = BundleFormat::Version;
    header.tocOffset = BundleFormat::HeaderSize;
    header.tocLength = tocLength;
    header.entryCount = static_cast<uint32_t>(entries_.size());

    // The offsets count from HeaderSize, so the encoded header must be exactly that long or every
    // entry would be misplaced.
    std::vector<uint8_t> out = BundleCodec::EncodeHeader(header);
    const auto tocBytes = BundleCodec::EncodeToc(bundleName_, toc);
    out.reserve(static_cast<size_t>(offset));
    out.insert(out.end(), tocBytes.begin(), tocBytes.end());
    for (const auto& e : entries_) out.insert(out.end(), e.data.begin(), e.data.end());
    return out;
}

bool BundleWriter::WriteFile(const std::string& path, std::string* error) const {
    const auto bytes = Build();
    // The view borrows from bytes, which stays alive until Write returns.
    return AtomicFile::Write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

}  // namespace engine
