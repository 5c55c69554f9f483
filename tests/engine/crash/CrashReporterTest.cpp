/*
 * Checks that the crash reporter's debug switch, app id and count of initialisations can be read
 * back. Its state is static, so the test starts and ends with Reset, which restores debug mode to
 * on and the count to 0.
 */
#include <gtest/gtest.h>

#include "engine/crash/CrashReporter.h"

using namespace engine;

namespace {

TEST(CrashReporterTest, DebugModeAndInitialisationAreObservable) {
    CrashReporter::Reset();
    EXPECT_TRUE(CrashReporter::DebugMode());
    EXPECT_EQ(CrashReporter::InitializedAppId(), std::nullopt);
    EXPECT_EQ(CrashReporter::DebugModeAtInit(), std::nullopt);

    CrashReporter::SetDebugMode(false);
    CrashReporter::Init("0a1b2c3d4e");
    EXPECT_FALSE(CrashReporter::DebugMode());
    EXPECT_EQ(CrashReporter::InitializedAppId(), "0a1b2c3d4e");
    EXPECT_EQ(CrashReporter::DebugModeAtInit(), false);  // switched off before the initialisation
    EXPECT_EQ(CrashReporter::InitCount(), 1);

    // A second Init is not ignored: it raises the count and replaces the app id.
    CrashReporter::Init("ffffffffff");
    EXPECT_EQ(CrashReporter::InitCount(), 2);
    EXPECT_EQ(CrashReporter::InitializedAppId(), "ffffffffff");

    CrashReporter::Reset();
    EXPECT_EQ(CrashReporter::InitCount(), 0);
    EXPECT_TRUE(CrashReporter::DebugMode());
}

}  // namespace
