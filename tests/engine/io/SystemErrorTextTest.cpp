/*
 * Asks for the text of system error numbers, first for one known and one unknown number, then from
 * eight threads at once. Each thread counts its mismatches in a slot of its own, and the main
 * thread compares the counts only after joining them all.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/SystemErrorText.h"

namespace {

TEST(SystemErrorTextTest, GivesTheTextOfKnownAndUnknownNumbers) {
    EXPECT_EQ(engine::SystemErrorText(ENOENT), "No such file or directory");
    EXPECT_EQ(engine::SystemErrorText(123456), "Unknown error 123456");
}

// Texts of unknown numbers are made on the fly: each thread gets its own.
TEST(SystemErrorTextTest, ThreadsAtOnceEachGetTheirOwnText) {
    std::vector<std::thread> threads;
    // One int per thread, indexed by t, so the counting needs no lock.
    std::vector<int> wrong(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t, &wrong] {
            const int code = 5000 + t;
            const std::string expected = "Unknown error " + std::to_string(code);
            for (int i = 0; i < 20000; ++i)
                if (engine::SystemErrorText(code) != expected) ++wrong[t];
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(wrong, std::vector<int>(8, 0));
}

}  // namespace
