#pragma once
#include <array>
#include <cstdint>

namespace ResModule {

// Knuth's subtractive generator, in the seeded form whose draws the version-1
// code-package shuffle is defined by. Every step must stay exactly as it is: the
// packer and the app have to draw the same sequence.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(int32_t seed);

    // A draw from 0 to 2147483646.
    int32_t Next();
    // lo + trunc((draw * (1 / 2147483647)) * (hi - lo)), in double precision:
    // lo <= result < hi when lo < hi. Needs lo <= hi and hi - lo <= 2147483647.
    int64_t Next(int64_t lo, int64_t hi);

private:
    static constexpr int32_t M = 2147483647;
    static constexpr int32_t S = 161803398;

    std::array<int32_t, 56> table_{};
    int i_ = 0;
    int j_ = 21;
};

}  // namespace ResModule
