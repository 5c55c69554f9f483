/*
 * Checks the binary format of metadata images and their registration with the hot code runtime.
 * Images are made by MetadataImage::Build and then cut or patched, so that each kind of damage
 * leads to its own result from Parse. The later tests hand images to the runtime, which keeps one
 * entry per assembly name and, in exact mode, accepts only names added as ahead-of-time
 * assemblies. That registry is static, so its fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include "engine/hotcode/HotCodeRuntime.h"
#include "engine/hotcode/MetadataImage.h"

using namespace engine;

namespace {

std::vector<uint8_t> Image(const std::string& name = "BaseTypes.dll", const std::string& payload = "types and methods") {
    return MetadataImage::Build(name, payload);
}

TEST(MetadataImageTest, BuiltImageParsesBack) {
    MetadataImage parsed;
    // The explicit length 3 keeps the zero byte inside the payload, where a plain literal would
    // end at it.
    ASSERT_EQ(MetadataImage::Parse(Image("Collections.dll", std::string("a\0b", 3)), parsed), MetadataLoadResult::Ok);
    EXPECT_EQ(parsed.assemblyName, "Collections.dll");
    EXPECT_EQ(parsed.payload, (std::vector<uint8_t>{'a', 0, 'b'}));
    // The same object is parsed into again, so the payload of the previous image must be replaced
    // and not kept.
    ASSERT_EQ(MetadataImage::Parse(Image("x", ""), parsed), MetadataLoadResult::Ok);
    EXPECT_TRUE(parsed.payload.empty());
}

TEST(MetadataImageTest, EveryCutOfAnImageIsTruncated) {
    const auto image = Image();
    MetadataImage parsed;
    // Covers each length from 0 to one byte short of the whole, so every field boundary and every
    // position inside a field is cut once.
    for (size_t n = 0; n < image.size(); ++n)
        EXPECT_EQ(MetadataImage::Parse(std::span(image).first(n), parsed), MetadataLoadResult::Truncated) << n;
}

TEST(MetadataImageTest, DamagedImagesGiveTheirFailure) {
    const auto good = Image("A.dll", "payload");
    // Changes one byte in a copy and leaves the checksum as it was. A row that still expects
    // something other than ChecksumMismatch shows that its check comes before the checksum's.
    auto patched = [&](size_t at, uint8_t value) {
        auto b = good;
        b[at] = value;
        return b;
    };
    // Recomputes the checksum over everything but the last four bytes and stores it there, so that
    // the damage in front of it is what Parse has to report.
    auto withChecksum = [](std::vector<uint8_t> b) {
        const auto sum = MetadataImage::Checksum(std::span(b).first(b.size() - 4));
        // Lowest byte first: a sum of 0x11223344 is stored as 44 33 22 11.
        for (int i = 0; i < 4; ++i) b[b.size() - 4 + i] = static_cast<uint8_t>(sum >> (8 * i));
        return b;
    };
    auto longer = good;
    longer.push_back(0);
    const std::string text = "not an image at all";
    // Offsets in the rows follow from the good image: 8 header bytes, 5 for A.dll, 4 for the
    // payload length, 7 for the payload and 4 for the checksum, 28 in all. So size - 5 is index
    // 23, the last payload byte, and size - 1 is the last checksum byte.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        MetadataLoadResult expected;
    } cases[] = {
        {"other magic", std::vector<uint8_t>(text.begin(), text.end()), MetadataLoadResult::InvalidImage},
        {"other version", patched(4, 2), MetadataLoadResult::UnsupportedVersion},
        {"empty name", withChecksum({'A', 'O', 'T', 'M', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), MetadataLoadResult::InvalidImage},
        {"name longer than the image", patched(7, 0xFF), MetadataLoadResult::Truncated},
        {"payload length near 4 GiB", withChecksum([&] {
             auto b = good;
             // Skips the header and the name to reach the payload length and sets it to
             // 4294967295. Added to an offset in 32 bits this would wrap round to a small number,
             // yet the result must be Truncated.
             for (int i = 0; i < 4; ++i) b[8 + 5 + i] = 0xFF;
             return b;
         }()),
         MetadataLoadResult::Truncated},
        {"payload byte changed", patched(good.size() - 5, 'X'), MetadataLoadResult::ChecksumMismatch},
        {"checksum changed", patched(good.size() - 1, good.back() ^ 1), MetadataLoadResult::ChecksumMismatch},
        {"bytes after the checksum", longer, MetadataLoadResult::InvalidImage},
    };
    MetadataImage parsed;
    for (auto& c : cases) EXPECT_EQ(MetadataImage::Parse(c.bytes, parsed), c.expected) << c.name;
}

TEST(MetadataImageTest, ResultNamesForTheLog) {
    EXPECT_STREQ(MetadataLoadResultName(MetadataLoadResult::Ok), "OK");
    EXPECT_STREQ(MetadataLoadResultName(MetadataLoadResult::Truncated), "Truncated");
    EXPECT_STREQ(MetadataLoadResultName(MetadataLoadResult::AlreadyLoaded), "AlreadyLoaded");
}

class SupplementaryMetadataTest : public ::testing::Test {
protected:
    SupplementaryMetadataTest() { HotCodeRuntime::Reset(); }
    ~SupplementaryMetadataTest() override { HotCodeRuntime::Reset(); }
};

TEST_F(SupplementaryMetadataTest, SupersetModeRegistersAnyAssemblyOnce) {
    EXPECT_EQ(HotCodeRuntime::LoadSupplementaryMetadata(Image("BaseTypes.dll"), MetadataMode::Superset),
              MetadataLoadResult::Ok);
    EXPECT_TRUE(HotCodeRuntime::HasMetadataFor("BaseTypes.dll"));
    // The payload differs but the name is the same, and the name alone decides that the assembly
    // is already loaded.
    EXPECT_EQ(HotCodeRuntime::LoadSupplementaryMetadata(Image("BaseTypes.dll", "other"), MetadataMode::Superset),
              MetadataLoadResult::AlreadyLoaded);
    // Text-asset bytes work the same way.
    const auto image = Image("Numerics.dll");
    // The size is passed along with the pointer because the image contains zero bytes, at which a
    // plain C string would end.
    EXPECT_EQ(HotCodeRuntime::LoadSupplementaryMetadata(std::string_view(reinterpret_cast<const char*>(image.data()),
                                                                          image.size()),
                                                         MetadataMode::Superset),
              MetadataLoadResult::Ok);
    EXPECT_EQ(HotCodeRuntime::MetadataAssemblies(), (std::vector<std::string>{"BaseTypes.dll", "Numerics.dll"}));
}

TEST_F(SupplementaryMetadataTest, ExactModeWantsAnAheadOfTimeAssembly) {
    EXPECT_EQ(HotCodeRuntime::LoadSupplementaryMetadata(Image("Game.dll"), MetadataMode::Exact),
              MetadataLoadResult::NotAheadOfTime);
    HotCodeRuntime::AddAheadOfTimeAssembly("Game.dll");
    // The same image that was refused now loads, so the refusal left no entry behind that would
    // give AlreadyLoaded.
    EXPECT_EQ(HotCodeRuntime::LoadSupplementaryMetadata(Image("Game.dll"), MetadataMode::Exact), MetadataLoadResult::Ok);
}

TEST_F(SupplementaryMetadataTest, DamagedImageRegistersNothing) {
    auto image = Image("BaseTypes.dll");
    // Index 10 is the third letter of the name, after the 8 header bytes: s becomes S. All lengths
    // stay valid, so only the checksum can notice the change.
    image[10] ^= 0x20;
    EXPECT_EQ(HotCodeRuntime::LoadSupplementaryMetadata(image, MetadataMode::Superset),
              MetadataLoadResult::ChecksumMismatch);
    EXPECT_EQ(HotCodeRuntime::LoadSupplementaryMetadata(std::span<const uint8_t>(), MetadataMode::Superset),
              MetadataLoadResult::Truncated);
    EXPECT_TRUE(HotCodeRuntime::MetadataAssemblies().empty());
}

}  // namespace
