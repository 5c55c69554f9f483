#include <gtest/gtest.h>

#include "PellSdkFixture.h"
#include "sdk/Android/PellSDK.h"

namespace {

using engine::LogLevel;

// The only test of this program that touches the process-wide facade, so the
// start-up line below is the first and only one.
TEST(FacadeInstanceTest, IsMadeOnceOnFirstUseWithItsStartUpLine) {
    engine::LogCapture log;
    engine::Device::Reset();
    pellsdk::PellSDK& first = pellsdk::PellSDK::GetInstance();
    pellsdk::PellSDK& second = pellsdk::PellSDK::GetInstance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(log.Count(LogLevel::Info, "开始设置Ludra-平台桥接，当前平台：Android"), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
