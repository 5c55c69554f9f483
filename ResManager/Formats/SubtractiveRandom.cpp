#include "ResManager/Formats/SubtractiveRandom.h"

namespace ResModule {

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
    // Seeds here are 0 to 255; the subtraction cannot overflow.
    int32_t x = S - seed;
    table_[55] = x;
    int32_t y = 1;
    int k = 0;
    for (int m = 1; m <= 54; ++m) {
        k += 21;
        if (k >= 55) k -= 55;
        table_[k] = y;
        y = x - y;
        if (y < 0) y += M;
        x = table_[k];
    }
    for (int round = 0; round < 4; ++round) {
        for (int m = 1; m <= 55; ++m) {
            int q = m + 30;
            if (q >= 55) q -= 55;
            table_[m] -= table_[1 + q];
            if (table_[m] < 0) table_[m] += M;
        }
    }
    i_ = 0;
    j_ = 21;
}

int32_t SubtractiveRandom::Next() {
    if (++i_ >= 56) i_ = 1;
    if (++j_ >= 56) j_ = 1;
    int32_t r = table_[i_] - table_[j_];
    if (r == M) r = M - 1;
    if (r < 0) r += M;
    table_[i_] = r;
    return r;
}

int64_t SubtractiveRandom::Next(int64_t lo, int64_t hi) {
    constexpr double scale = 1.0 / 2147483647.0;
    const double sample = static_cast<double>(Next()) * scale;
    const double product = sample * static_cast<double>(hi - lo);
    return lo + static_cast<int64_t>(product);
}

}  // namespace ResModule
