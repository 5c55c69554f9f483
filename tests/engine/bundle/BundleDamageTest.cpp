#include <gtest/gtest.h>

#include <functional>

#include "engine/bundle/BundleCodec.h"
#include "engine/bundle/BundleManifest.h"
#include "engine/bundle/ObjectTemplate.h"
#include "engine/bundle/TextAsset.h"
#include "tests/engine/bundle/BundleFixture.h"

using namespace engine;
using namespace bundletest;

namespace {

using Bytes = std::vector<uint8_t>;

void PutU32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.at(at + static_cast<size_t>(i)) = static_cast<uint8_t>(v >> (8 * i));
}
void PutU64(Bytes& b, size_t at, uint64_t v) {
    for (int i = 0; i < 8; ++i) b.at(at + static_cast<size_t>(i)) = static_cast<uint8_t>(v >> (8 * i));
}

// Where the fields of a well-formed bundle lie, to damage them on purpose.
struct Layout {
    BundleHeader header;
    std::vector<BundleTocEntry> entries;
    std::vector<size_t> kindAt;    // position of each entry's kind byte
    std::vector<size_t> offsetAt;  // position of each entry's data offset (the length follows)
};

Layout Parse(const Bytes& b) {
    Layout l;
    std::string error, name;
    EXPECT_TRUE(BundleCodec::DecodeHeader(b, l.header, error));
    EXPECT_TRUE(BundleCodec::DecodeToc(std::span(b).subspan(l.header.tocOffset, l.header.tocLength),
                                       l.header.entryCount, name, l.entries, error));
    size_t pos = l.header.tocOffset + 4 + name.size();
    for (const auto& e : l.entries) {
        l.kindAt.push_back(pos);
        l.offsetAt.push_back(pos + 1 + 4 + e.name.size());
        pos = l.offsetAt.back() + 16;
    }
    return l;
}

class BundleDamageTest : public BundleFixture {
protected:
    const Bytes good = FullWriter().Build();
    const Layout layout = Parse(good);
    // Entry order of FullWriter: text, template, scene, manifest.
    const BundleTocEntry& text = layout.entries[0];
    const BundleTocEntry& prefab = layout.entries[1];
    const BundleTocEntry& scene = layout.entries[2];
    const BundleTocEntry& manifest = layout.entries[3];
};

TEST_F(BundleDamageTest, DamagedHeaderOrTableFailsTheOpen) {
    const uint64_t size = good.size();
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
        bool formHint = false;  // the header or table makes no sense: another password or stored form?
    };
    const std::vector<Case> cases = {
        {"empty file", [](Bytes& b) { b.clear(); }},
        {"truncated header", [](Bytes& b) { b.resize(20); }},
        {"wrong magic", [](Bytes& b) { b[0] = 'X'; }, true},
        {"unknown version", [](Bytes& b) { PutU32(b, 4, 2); }, true},
        {"table past the end", [&](Bytes& b) { PutU64(b, 8, size); }, true},
        {"table inside the header", [](Bytes& b) { PutU64(b, 8, 0); }, true},
        {"huge table length", [](Bytes& b) { PutU64(b, 16, ~0ull); }, true},
        {"huge entry count", [](Bytes& b) { PutU32(b, 24, 0xFFFFFFFFu); }, true},
        {"one entry too many", [&](Bytes& b) { PutU32(b, 24, layout.header.entryCount + 1); }, true},
        {"huge bundle name length", [&](Bytes& b) { PutU32(b, layout.header.tocOffset, 0xFFFFFFF0u); }, true},
        {"unknown entry kind", [&](Bytes& b) { b[layout.kindAt[0]] = 9; }, true},
        {"entry offset past the end", [&](Bytes& b) { PutU64(b, layout.offsetAt[0], size); }},
        {"entry length wrapping around", [&](Bytes& b) { PutU64(b, layout.offsetAt[1] + 8, ~0ull); }},
        {"entry one byte too long", [&](Bytes& b) { PutU64(b, layout.offsetAt[3] + 8, manifest.length + 1); }},
        {"file cut short", [](Bytes& b) { b.pop_back(); }},
        {"huge scene object count", [&](Bytes& b) { PutU32(b, scene.offset, 0xFFFFFFFFu); }},
    };
    for (const auto& c : cases) {
        Bytes damaged = good;
        c.damage(damaged);
        logs.Clear();
        auto op = Bundle::OpenStreamAsync(std::make_shared<MemoryStream>(damaged));
        EXPECT_FALSE(Finish(op)) << c.what;
        EXPECT_TRUE(op->Damaged()) << c.what;
        EXPECT_TRUE(logs.HasFragment(LogLevel::Error, "Bundle could not be opened from stream")) << c.what;
        EXPECT_EQ(logs.HasFragment(LogLevel::Error, "packed with another password or stored form"), c.formHint)
            << c.what;
    }
    EXPECT_TRUE(Bundle::LoadedBundles().empty());
}

TEST(BundleManifestDecodeTest, ABundleListedTwiceIsRefusedWhileOtherSpellingsAreNot) {
    BundleManifest::Entries out;
    std::string error;
    const BundleManifest::Entries twice{{"a", {"b"}}, {"b", {}}, {"a", {}}};
    EXPECT_FALSE(BundleCodec::DecodeManifest(BundleCodec::EncodeManifest(twice), out, error));
    EXPECT_EQ(error, "manifest lists a bundle twice: a");

    const BundleManifest::Entries spellings{{"a", {"b"}}, {"A", {}}, {"b", {"a"}}};
    error.clear();
    ASSERT_TRUE(BundleCodec::DecodeManifest(BundleCodec::EncodeManifest(spellings), out, error)) << error;
    EXPECT_EQ(out, spellings);
}

// Only content that is not a bundle counts as damage: a file that cannot be opened
// or a read that fails may work the next time.
TEST_F(BundleDamageTest, AFailedReadIsNoDamage) {
    auto missing = Bundle::OpenFileAsync((dir / "missing").string());
    EXPECT_FALSE(Finish(missing));
    EXPECT_FALSE(missing->Damaged());

    for (const uint64_t cutAt : {uint64_t{10}, scene.offset + 2}) {
        auto stream = std::make_shared<MemoryStream>(good);
        stream->CutDataTo(cutAt);  // the stream still claims the full length
        auto op = Bundle::OpenStreamAsync(stream);
        EXPECT_FALSE(Finish(op)) << cutAt;
        EXPECT_FALSE(op->Damaged()) << cutAt;
    }

    auto fine = Bundle::OpenStreamAsync(std::make_shared<MemoryStream>(good));
    ASSERT_TRUE(Finish(fine));
    EXPECT_FALSE(fine->Damaged());
    fine->Result()->Unload(true);
}

TEST_F(BundleDamageTest, DamagedAssetDataFailsOnlyThatLoad) {
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
        std::string asset;
        BundleEntryKind kind;
    };
    const std::vector<Case> cases = {
        {"huge component count", [&](Bytes& b) { PutU32(b, prefab.offset + 4 + 5, 0xFFFFFFFFu); },
         prefab.name, BundleEntryKind::ObjectTemplate},
        {"object name longer than its entry", [&](Bytes& b) { PutU32(b, prefab.offset, 0xFFFFFFF0u); },
         prefab.name, BundleEntryKind::ObjectTemplate},
        {"huge manifest count", [&](Bytes& b) { PutU32(b, manifest.offset, 0xFFFFFFFFu); },
         manifest.name, BundleEntryKind::Manifest},
        {"huge dependency count", [&](Bytes& b) { PutU32(b, manifest.offset + 4 + 4 + 7, 0xFFFFFFFFu); },
         manifest.name, BundleEntryKind::Manifest},
    };
    for (const auto& c : cases) {
        Bytes damaged = good;
        c.damage(damaged);
        auto bundle = OpenBytes(damaged);
        ASSERT_TRUE(bundle) << c.what;
        logs.Clear();
        EXPECT_FALSE(bundle->Load(c.asset, c.kind)) << c.what;
        EXPECT_TRUE(logs.HasFragment(LogLevel::Error, "could not be loaded")) << c.what;
        EXPECT_TRUE(bundle->Load<TextAsset>(text.name)) << c.what;
        bundle->Unload(true);
    }
}

TEST_F(BundleDamageTest, DataCutShortAfterTheOpenFailsTheLoad) {
    auto stream = std::make_shared<MemoryStream>(good);
    auto bundle = Finish(Bundle::OpenStreamAsync(stream));
    ASSERT_TRUE(bundle);
    stream->CutDataTo(manifest.offset + 3);  // the stream still claims the full length
    EXPECT_FALSE(bundle->Load<BundleManifest>(BundleManifest::AssetName));
    EXPECT_TRUE(logs.HasFragment(LogLevel::Error, "data ends early"));
    EXPECT_TRUE(bundle->Load<ObjectTemplate>(prefab.name));

    // A file shortened under an open bundle: the same, with a reader past its buffer.
    BundleWriter w;
    w.AddTextAsset("big", Bytes(20000, 7));
    const auto path = WriteFile("big", w.Build());
    auto fileBundle = Finish(Bundle::OpenFileAsync(path));
    ASSERT_TRUE(fileBundle);
    std::filesystem::resize_file(path, 10000);
    EXPECT_FALSE(fileBundle->Load<TextAsset>("big"));
}

TEST_F(BundleDamageTest, EveryTruncationFailsAndNoSingleByteDamageCrashes) {
    for (size_t n = 0; n < good.size(); ++n) {
        Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_FALSE(OpenBytes(cut)) << n;
    }
    for (size_t at = 0; at < good.size(); ++at) {
        Bytes damaged = good;
        damaged[at] ^= 0xFF;
        if (auto bundle = OpenBytes(damaged)) {
            for (auto& asset : bundle->LoadAll())
                if (auto t = std::dynamic_pointer_cast<ObjectTemplate>(asset)) t->Instantiate();
            bundle->Unload(true);
        }
    }
}

}  // namespace
