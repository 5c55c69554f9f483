#include "player/DeviceProfileCheck.h"

#include <gtest/gtest.h>

#include <string>

#include "player/PlayerStartError.h"

namespace {

using gameplayer::DeviceProfileCheck;
using nlohmann::json;

// The texts a phone takes: every locale form the culture reads, every version the
// launcher compares without a warning.
TEST(DeviceProfileCheckTest, CulturesAndAppVersionsThePhoneTakes) {
    for (const char* culture : {"en-US", "de_DE", "tr-TR", "es-419", "zh-Hans-CN", "ja", ""})
        EXPECT_NO_THROW(DeviceProfileCheck::Check(json{{"culture", culture}})) << culture;
    for (const char* version : {"1.0.0", "2", "10.20.30.40", " 1 .+2"})
        EXPECT_NO_THROW(DeviceProfileCheck::Check(json{{"appVersion", version}})) << version;
    for (const char* version : {"1..0", "1.0.", "v1", "1.99999999999"})
        EXPECT_THROW(DeviceProfileCheck::Check(json{{"appVersion", version}}), gameplayer::PlayerStartError) << version;
}

}  // namespace
