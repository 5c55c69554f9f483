#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ResManager/Config/ResConfig.h"
#include "ResManager/Formats/CodePackageV2.h"
#include "ResManager/Formats/SubtractiveRandom.h"

using ResModule::CodePackageV2;
using ResModule::ResConfig;
using ResModule::SubtractiveRandom;
using Bytes = std::vector<uint8_t>;

namespace {

Bytes Of(const std::string& s) { return Bytes(s.begin(), s.end()); }

Bytes Hex(const std::string& hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

ResConfig WithPassword(const std::string& password) {
    ResConfig config;
    config.SetPassword(password);
    return config;
}

TEST(SubtractiveRandom, KnownSequences) {
    SubtractiveRandom zero(0);
    EXPECT_EQ(zero.Next(), 1559595546);
    EXPECT_EQ(zero.Next(), 1755192844);
    EXPECT_EQ(zero.Next(), 1649316166);
    SubtractiveRandom one(1);
    EXPECT_EQ(one.Next(), 534011718);
    EXPECT_EQ(one.Next(), 237820880);
    SubtractiveRandom range(7);
    for (int i = 0; i < 1000; ++i) {
        const int64_t v = range.Next(5, 9);
        ASSERT_GE(v, 5);
        ASSERT_LT(v, 9);
    }
    EXPECT_EQ(range.Next(3, 3), 3);
}

TEST(CodePackageV1, KnownEncoding) {
    // Key "Game.dll" under the password "secret" gives the seed 52.
    const ResConfig config = WithPassword("secret");
    const Bytes plain = Of("hello code package");
    const Bytes stored = Hex("555052175d19594b545e5153272d2922212a2e656e2e7631");
    EXPECT_EQ(config.CodeEnV1("Game.dll", plain), stored);
    EXPECT_EQ(config.CodeDeV1("Game.dll", stored), plain);
}

TEST(CodePackageV1, RoundTripsOverRandomPackagesAndKeys) {
    std::mt19937 rng(1234);
    for (int round = 0; round < 200; ++round) {
        const ResConfig config = WithPassword("pw" + std::to_string(rng()));
        const std::string key = "Pkg" + std::to_string(rng() % 1000) + ".dll";
        Bytes package(rng() % 700);
        for (auto& b : package) b = static_cast<uint8_t>(rng());
        const Bytes stored = config.CodeEnV1(key, package);
        ASSERT_EQ(stored.size(), package.size() + 6);
        ASSERT_EQ(config.CodeDeV1(key, stored), package) << "round " << round;
    }
}

TEST(CodePackageV1, DecoderEdgeCases) {
    const ResConfig config = WithPassword("secret");
    const uint8_t s = config.MixCodeForAB("Game.dll");  // the same derived byte
    struct Case {
        const char* what;
        Bytes src;
        Bytes expected;
    };
    const Bytes v2 = CodePackageV2::Encode(Of("abc"));
    const Case cases[] = {
        {"version-2 package", v2, v2},
        {"plain package", Of("MZ plain"), Of("MZ plain")},
        {"bare tag", Of(".en.v1"), {}},
        {"one-byte body", Of("\x10.en.v1"), {static_cast<uint8_t>(0x10 ^ s)}},
        {"shorter than the tag", Of("en.v1"), Of("en.v1")},
        {"nothing", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(config.CodeDeV1("Game.dll", c.src), c.expected);
    }
    EXPECT_EQ(config.CodeEnV1("Game.dll", Bytes{}), Of(".en.v1"));
}

TEST(CodePackageV2, RoundTripsAndKeepsZero) {
    const ResConfig config = WithPassword("secret");
    std::mt19937 rng(99);
    for (int round = 0; round < 50; ++round) {
        Bytes package(rng() % 300);
        for (auto& b : package) b = static_cast<uint8_t>(rng());
        const Bytes stored = config.CodeEnV2("any", package);
        ASSERT_EQ(stored.size(), package.size() + 6);
        EXPECT_EQ(Bytes(stored.end() - 6, stored.end()), Of(".en.v2"));
        ASSERT_EQ(config.CodeDeV2("other key", stored), package);
    }
    EXPECT_EQ(CodePackageV2::Permute(0), 0);
    EXPECT_EQ(CodePackageV2::Permute(0xFF), 0xFF);
    for (int v = 0; v < 256; ++v) ASSERT_EQ(CodePackageV2::Permute(CodePackageV2::Permute(static_cast<uint8_t>(v))), v);
    // The permutation does move bits.
    EXPECT_NE(CodePackageV2::Permute(1), 1);

    const Bytes v1 = config.CodeEnV1("k", Of("abc"));
    EXPECT_EQ(config.CodeDeV2("k", v1), v1);
    EXPECT_EQ(config.CodeDeV2("k", Of("v2")), Of("v2"));
    EXPECT_EQ(config.CodeDeV2("k", Of(".en.v2")), Bytes{});
}

}  // namespace
