#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "ResManager/Formats/ScrambleFormat.h"
#include "ResManager/Formats/SecurityStream.h"
#include "engine/io/IOException.h"

using ResModule::ScrambleFormat;
using ResModule::SecurityStream;

namespace {

constexpr uint8_t Code = 0xA7;
constexpr size_t H = static_cast<size_t>(ScrambleFormat::MixHeaderLength);

class SecurityStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = std::filesystem::temp_directory_path() / ("mix-" + std::to_string(::getpid()) + ".bundle");
        built.resize(H * 5 + 13);
        for (size_t i = 0; i < built.size(); ++i) built[i] = static_cast<uint8_t>(i * 31 + 7);
        std::vector<uint8_t> stored = built;
        for (size_t i = H; i < stored.size(); ++i) stored[i] ^= Code;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(stored.data()), static_cast<std::streamsize>(stored.size()));
    }
    void TearDown() override { std::filesystem::remove(path); }

    std::filesystem::path path;
    std::vector<uint8_t> built;
};

TEST_F(SecurityStreamTest, ReadsAcrossAndAfterThePlainHeader) {
    SecurityStream stream(Code, path.string());
    EXPECT_FALSE(stream.CanWrite());
    EXPECT_TRUE(stream.CanRead());
    EXPECT_EQ(stream.Length(), static_cast<int64_t>(built.size()));

    // From 0, more than the header: the header as stored, the rest unscrambled.
    std::vector<uint8_t> buf(H + 10);
    ASSERT_EQ(stream.Read(buf), buf.size());
    EXPECT_EQ(buf, std::vector<uint8_t>(built.begin(), built.begin() + static_cast<long>(buf.size())));

    // A read that starts at the header length or later unscrambles every byte.
    stream.Seek(static_cast<int64_t>(H) + 3);
    std::vector<uint8_t> later(20);
    ASSERT_EQ(stream.Read(later), later.size());
    EXPECT_EQ(later, std::vector<uint8_t>(built.begin() + H + 3, built.begin() + H + 23));

    // Reads of nothing change nothing: an empty request, and at the end of the file.
    std::vector<uint8_t> untouched(4, 0x55);
    EXPECT_EQ(stream.Read(std::span<uint8_t>(untouched.data(), 0)), 0u);
    stream.Seek(stream.Length());
    EXPECT_EQ(stream.Read(untouched), 0u);
    EXPECT_EQ(untouched, std::vector<uint8_t>(4, 0x55));
}

TEST_F(SecurityStreamTest, AnyOrderAndAmountGivesTheBuiltBytes) {
    // A small file buffer makes reads cross buffer refills as well.
    for (const size_t bufferSize : {size_t{1}, size_t{7}, SecurityStream::LoaderBufferSize}) {
        SCOPED_TRACE(bufferSize);
        SecurityStream stream(Code, path.string(), bufferSize);
        std::mt19937 rng(42);
        for (int i = 0; i < 200; ++i) {
            const auto at = static_cast<size_t>(rng() % (built.size() + 1));
            std::vector<uint8_t> buf(rng() % (3 * H));
            stream.Seek(static_cast<int64_t>(at));
            const size_t got = stream.Read(buf);
            ASSERT_EQ(got, std::min(buf.size(), built.size() - at));
            ASSERT_TRUE(std::equal(buf.begin(), buf.begin() + static_cast<long>(got), built.begin() + static_cast<long>(at)));
        }
    }
}

TEST_F(SecurityStreamTest, MissingFileReachesTheCaller) {
    EXPECT_THROW(SecurityStream(Code, (path.string() + ".missing")), engine::IOException);
}

}  // namespace
