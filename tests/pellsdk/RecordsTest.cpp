/*
 * Checks the records that are not sent as requests: configuration texts read into records, and
 * records that game code creates and fills itself. Both directions go through the engine's JSON
 * functions, ReadRecord for reading and ToCompactJson for writing.
 */
#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "sdk/Android/Bean/PellSDKAdPlatformBean.h"
#include "sdk/Android/Bean/PellSDKAppConfigBean.h"
#include "sdk/Android/Info/PellSDKCustomEventInfo.h"
#include "sdk/Android/Info/PellSDKLocaleInfo.h"
#include "sdk/Android/PellSDKEnum.h"

using namespace pellsdk;

namespace {

TEST(RecordsTest, ConfigurationTextsFillTheirDescribingRecords) {
    // partnerId is the number 9 in the text but a text in the record, so it must arrive as "9".
    // The members left out must not disturb what the record starts with.
    auto config = engine::json::ReadRecord<PellSDKAppConfigBean>("{\"gameId\":\"g1\",\"partnerId\":9}");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->gameId, "g1");
    EXPECT_EQ(config->partnerId, "9");
    EXPECT_EQ(config->cGameId, "");  // the constructor's value
    EXPECT_EQ(config->refer, "");

    // The reverse conversion: the quoted "2" must become an enumeration value.
    auto platform = engine::json::ReadRecord<PellSDKAdPlatformBean>("{\"adPlatform\":\"2\",\"platformName\":\"TOBID\"}");
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(platform->adPlatform, PellSDKAdPlatform::AD_PLATFORM_TOBID);
    EXPECT_EQ(platform->platformName, "TOBID");
}

TEST(RecordsTest, RecordsForTheGameCodeStartEmpty) {
    PellSDKCustomEventInfo event;
    EXPECT_EQ(engine::json::ToCompactJson(event), "{\"eventName\":null,\"eventDescribe\":null,\"eventParams\":null}");
    // eventParams starts without a value and is written as null, so it needs emplace before the
    // two lines below may index into it.
    event.eventParams.emplace();
    (*event.eventParams)["level"] = 3;
    (*event.eventParams)["boss"] = "龙";
    // The members come out in key order, boss before level, although level was set first.
    EXPECT_EQ(engine::json::ToCompactJson(event),
              "{\"eventName\":null,\"eventDescribe\":null,\"eventParams\":{\"boss\":\"龙\",\"level\":3}}");
    EXPECT_EQ(engine::json::ToCompactJson(PellSDKLocaleInfo{}), "{\"language\":null,\"country\":null}");
}

}  // namespace
