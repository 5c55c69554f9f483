#include <gtest/gtest.h>

#include "PellSDKTestAccess.h"
#include "PellSdkFixture.h"
#include "sdk/Android/PellSDK.h"

namespace {

using engine::LogLevel;

const std::string kStartUpLine = "开始设置Ludra-平台桥接，当前平台：Android";

// Other tests of this program (the demo scene's) use the process-wide facade too, so
// its first use may lie before this test: the first call here logs the start-up line
// once or, when the facade was made already, nothing; every later call logs nothing.
TEST(FacadeInstanceTest, IsMadeOnceOnFirstUseWithItsStartUpLine) {
    engine::Device::Reset();
    pellsdk::PellSDK* first = nullptr;
    {
        engine::LogCapture log;
        first = &pellsdk::PellSDK::GetInstance();
        const auto lines = log.Lines().size();
        EXPECT_LE(lines, 1u);
        EXPECT_EQ(static_cast<size_t>(log.Count(LogLevel::Info, kStartUpLine)), lines);
    }
    engine::LogCapture log;
    pellsdk::PellSDK& second = pellsdk::PellSDK::GetInstance();
    EXPECT_EQ(first, &second);
    EXPECT_TRUE(log.Lines().empty());
}

// Making a facade the way its first use does logs exactly the one start-up line.
TEST(FacadeInstanceTest, MakingTheFacadeLogsOneStartUpLine) {
    engine::Device::Reset();
    engine::LogCapture log;
    const auto sdk = pellsdk::PellSDKTestAccess::MakeAndroid();
    EXPECT_EQ(log.Count(LogLevel::Info, kStartUpLine), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
