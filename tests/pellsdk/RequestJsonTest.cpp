/*
 * Checks the exact JSON text that each kind of SDK request hands to the native side. Every row of
 * a table names the activity method, a function that sends one request through PellSDK, and the
 * text expected there. One parameterized test installs the simulated native SDK, runs the row's
 * function and compares the text that was received. Member order, indentation, nulls and number
 * forms all count, so a change to a record's fields or defaults shows up as a changed row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <string>

#include "engine/android/sim/PublisherNativeSdk.h"
#include "PellSDKTestAccess.h"
#include "PellSdkFixture.h"
#include "sdk/Android/Enum/AdBehaviorEvent.h"
#include "sdk/Android/PellSDK.h"

using namespace pellsdk;

namespace {

// The overseas extension derives records the same way; one of them hides a base field.
struct DerivedShareInfo : PellSDKShareInfo {
    // In DerivedRecordTravelsWhole these two members must follow all those of the base record, in
    // the order the macro lists them.
    bool isSimplyShare = false;
    engine::json::Text achievementId;
    PELLSDK_INFO_FIELDS(DerivedShareInfo, PellSDKShareInfo, isSimplyShare, achievementId)
};
struct DerivedEventInfo : PellSDKReportEventInfo {
    engine::json::Text eventType;
    // Hides the field of the same name in PellSDKReportEventInfo. An object therefore holds two
    // eventName values, and the JSON may contain only this one.
    engine::json::Text eventName;
    PELLSDK_INFO_FIELDS(DerivedEventInfo, PellSDKReportEventInfo, eventType, eventName)
};

struct RequestCase {
    const char* name;
    const char* method;  // the activity method that must receive the text
    // Receives the SDK object made for the test, so the table itself needs no SDK when it is
    // built.
    std::function<void(PellSDK&)> send;
    const char* json;
};

// GoogleTest finds this function by the argument's type and uses it to print a parameter; without
// it a failure would show the raw bytes of the struct.
void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.name; }

// Builds a record of type R with its defaults and lets the caller change some fields before it is
// shared. Without a fill function the record stays as constructed; the check is needed because
// calling an empty std::function throws.
template <class R>
std::shared_ptr<R> Make(std::function<void(R&)> fill = nullptr) {
    auto record = std::make_shared<R>();
    if (fill) fill(*record);
    return record;
}

// The rows with an untouched record pin the defaults: texts that were never set are null while
// others start as "", and numbers may start at values other than zero, such as radio 10 and
// gameCoin -1.
const RequestCase kCases[] = {
    {"EmptyLogin", "login", [](PellSDK& sdk) { sdk.Login(Make<PellSDKLoginInfo>()); },
     "{\n  \"extData\": null\n}"},
    {"NewPayInfoKeepsEveryDefault", "pay", [](PellSDK& sdk) { sdk.Pay(Make<PellSDKPayInfo>()); },
     "{\n"
     "  \"extData\": null,\n"
     "  \"productId\": null,\n"
     "  \"productName\": null,\n"
     "  \"serverId\": null,\n"
     "  \"serverName\": null,\n"
     "  \"roleId\": null,\n"
     "  \"roleName\": null,\n"
     "  \"roleType\": \"\",\n"
     "  \"roleLevel\": 0,\n"
     "  \"roleBronLevel\": \"\",\n"
     "  \"roleLevelMTime\": null,\n"
     "  \"partyName\": null,\n"
     "  \"cpOrderId\": null,\n"
     "  \"orderTime\": null,\n"
     "  \"sign\": null,\n"
     "  \"radio\": 10,\n"
     "  \"money\": 0.0,\n"
     "  \"gameCoin\": -1,\n"
     "  \"subscription\": false\n"
     "}"},
    {"WholeMoneyGetsAPoint", "pay",
     [](PellSDK& sdk) {
         sdk.Pay(Make<PellSDKPayInfo>([](PellSDKPayInfo& p) {
             // An empty text is a value of its own: it is written as "", not as the null of a text
             // that was never set.
             p.extData = "";
             p.productId = "gem_60";
             p.productName = "60 \"宝石\"";
             // money is a decimal field, so the whole number 6 must be written as 6.0.
             p.money = 6;
             p.subscription = true;
         }));
     },
     "{\n"
     "  \"extData\": \"\",\n"
     "  \"productId\": \"gem_60\",\n"
     "  \"productName\": \"60 \\\"宝石\\\"\",\n"
     "  \"serverId\": null,\n"
     "  \"serverName\": null,\n"
     "  \"roleId\": null,\n"
     "  \"roleName\": null,\n"
     "  \"roleType\": \"\",\n"
     "  \"roleLevel\": 0,\n"
     "  \"roleBronLevel\": \"\",\n"
     "  \"roleLevelMTime\": null,\n"
     "  \"partyName\": null,\n"
     "  \"cpOrderId\": null,\n"
     "  \"orderTime\": null,\n"
     "  \"sign\": null,\n"
     "  \"radio\": 10,\n"
     "  \"money\": 6.0,\n"
     "  \"gameCoin\": -1,\n"
     "  \"subscription\": true\n"
     "}"},
    {"NewRoleInfoHasFifteenMembersAndNoConstants", "reportRoleInfo",
     [](PellSDK& sdk) { sdk.ReportRoleInfo(Make<PellSDKRoleInfo>()); },
     "{\n"
     "  \"extData\": null,\n"
     "  \"dataType\": 0,\n"
     "  \"roleId\": null,\n"
     "  \"roleName\": null,\n"
     "  \"roleLevel\": 0,\n"
     "  \"serverId\": null,\n"
     "  \"serverName\": null,\n"
     "  \"balance\": 0.0,\n"
     "  \"partyName\": null,\n"
     "  \"vipLevel\": 0,\n"
     "  \"roleCreateTime\": null,\n"
     "  \"roleUpgradeTime\": null,\n"
     "  \"power\": 0,\n"
     "  \"roleType\": \"\",\n"
     "  \"roleBronLevel\": \"\"\n"
     "}"},
    {"RolePowerIsALongInteger", "reportRoleInfo",
     [](PellSDK& sdk) {
         sdk.ReportRoleInfo(Make<PellSDKRoleInfo>([](PellSDKRoleInfo& r) {
             r.dataType = PellSDKRoleInfo::TYPE_ROLE_INFO_ROLE_UPGRADE;
             // Must be written as 0.1, the shortest form for a float. Widened to double first, the
             // same value would print as 0.10000000149011612.
             r.balance = 0.1f;
             // Too large for 32 bits, so this fails if the field or the writer narrows it.
             r.power = 123456789012;
             r.roleType = "战士";
         }));
     },
     "{\n"
     "  \"extData\": null,\n"
     "  \"dataType\": 1003,\n"
     "  \"roleId\": null,\n"
     "  \"roleName\": null,\n"
     "  \"roleLevel\": 0,\n"
     "  \"serverId\": null,\n"
     "  \"serverName\": null,\n"
     "  \"balance\": 0.1,\n"
     "  \"partyName\": null,\n"
     "  \"vipLevel\": 0,\n"
     "  \"roleCreateTime\": null,\n"
     "  \"roleUpgradeTime\": null,\n"
     "  \"power\": 123456789012,\n"
     "  \"roleType\": \"战士\",\n"
     "  \"roleBronLevel\": \"\"\n"
     "}"},
    {"PersonalizedAdsDefaultToTrue", "setPersonalizedAd",
     [](PellSDK& sdk) { sdk.SetPersonalizedAd(Make<PellSDKAdSetPersonalizedInfo>()); },
     "{\n  \"extData\": null,\n  \"personalizedEnabled\": true\n}"},
    {"AdReportEventWritesItsOwnExtDataOnce", "reportAdEvent",
     [](PellSDK& sdk) {
         sdk.ReportAdEvent(Make<PellSDKAdReportEventInfo>([](PellSDKAdReportEventInfo& e) {
             // This record declares an extData of its own that hides the base's. The cast reaches
             // the base's copy, and its "hidden" must appear nowhere in the text.
             static_cast<PellSDKBaseInfo&>(e).extData = "hidden";
             e.zoneId = 7;
             e.sceneId = "test_scene";
             e.adBehaviorEvent = AdBehaviorEvent::GAME_AD_POSITION_SHOWN;
             // The record's own extData is written once, at its own place after adBehaviorEvent,
             // not first as in the other records.
             e.extData = "";
         }));
     },
     "{\n  \"zoneId\": 7,\n  \"sceneId\": \"test_scene\",\n  \"adBehaviorEvent\": 1,\n  \"extData\": \"\"\n}"},
    {"ShareEnumerationsAsNumbers", "share",
     [](PellSDK& sdk) {
         sdk.Share(Make<PellSDKShareInfo>([](PellSDKShareInfo& s) {
             s.shareType = PellSDKShareType::SHARE_TYPE_IMAGE;
             s.sharePlatform = PellSDKSharePlatform::SHARE_PLATFORM_WECHAT;
             s.imageLocalPath = "/sdcard/a.png";
         }));
     },
     "{\n"
     "  \"extData\": null,\n"
     "  \"shareType\": 1,\n"
     "  \"sharePlatform\": 100,\n"
     "  \"title\": null,\n"
     "  \"describe\": null,\n"
     "  \"url\": null,\n"
     "  \"thumbLocalPath\": null,\n"
     "  \"imageLocalPath\": \"/sdcard/a.png\"\n"
     "}"},
    {"UnsetShareKindsWriteZero", "share", [](PellSDK& sdk) { sdk.Share(Make<PellSDKShareInfo>()); },
     "{\n"
     "  \"extData\": null,\n"
     "  \"shareType\": 0,\n"
     "  \"sharePlatform\": 0,\n"
     "  \"title\": null,\n"
     "  \"describe\": null,\n"
     "  \"url\": null,\n"
     "  \"thumbLocalPath\": null,\n"
     "  \"imageLocalPath\": null\n"
     "}"},
    {"DerivedRecordTravelsWhole", "share",
     [](PellSDK& sdk) {
         sdk.Share(Make<DerivedShareInfo>([](DerivedShareInfo& s) {
             // The value is itself JSON but travels as a plain text, so its quotes are escaped and
             // it is not nested as an object.
             s.extData = "{\"isSimplyShare\":\"1\"}";
             s.isSimplyShare = true;
         }));
     },
     "{\n"
     "  \"extData\": \"{\\\"isSimplyShare\\\":\\\"1\\\"}\",\n"
     "  \"shareType\": 0,\n"
     "  \"sharePlatform\": 0,\n"
     "  \"title\": null,\n"
     "  \"describe\": null,\n"
     "  \"url\": null,\n"
     "  \"thumbLocalPath\": null,\n"
     "  \"imageLocalPath\": null,\n"
     "  \"isSimplyShare\": true,\n"
     "  \"achievementId\": null\n"
     "}"},
    {"DerivedRecordHidingABaseField", "reportEvent",
     [](PellSDK& sdk) {
         sdk.ReportEvent(Make<DerivedEventInfo>([](DerivedEventInfo& e) {
             // Both copies are filled with different texts to tell them apart: "base" must vanish
             // and "own" must stand at the derived field's place, after eventType.
             static_cast<PellSDKReportEventInfo&>(e).eventName = "base";
             e.eventId = PellSDKReportEventInfo::EVENT_ID_GAME_INIT_START;
             e.eventName = "own";
         }));
     },
     "{\n"
     "  \"extData\": null,\n"
     "  \"eventId\": \"5001\",\n"
     "  \"eventTime\": null,\n"
     "  \"eventData\": null,\n"
     "  \"eventDescribe\": null,\n"
     "  \"eventType\": null,\n"
     "  \"eventName\": \"own\"\n"
     "}"},
};

class RequestJsonTest : public pellsdktest::PellSdkFixture, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(RequestJsonTest, ReachesTheNativeSideByteForByte) {
    // Comes before the SDK object is made and the request sent, so that the simulated side is
    // there to receive it.
    engine::PublisherNativeSdk::Install();
    auto sdk = PellSDKTestAccess::MakeAndroid();
    GetParam().send(*sdk);
    const auto texts = engine::PublisherNativeSdk::RequestTexts(GetParam().method);
    // Exactly one text, so a request that is lost or sent twice fails here; being an ASSERT, it
    // also keeps the next line from indexing an empty list.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], GetParam().json);
}

// The row's name becomes the end of the test's name, so it must be unique and made of letters and
// digits, for example Records/RequestJsonTest.ReachesTheNativeSideByteForByte/EmptyLogin.
INSTANTIATE_TEST_SUITE_P(Records, RequestJsonTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
