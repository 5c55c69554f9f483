#pragma once
#include <cstdint>

#include "engine/json/Text.h"
#include "sdk/Android/Info/PellSDKBaseInfo.h"
#include "sdk/Android/Info/PellSDKInfoFields.h"

namespace pellsdk {

// The request of PellSDK::ReportAdEvent. Its own extData hides the base's: the JSON
// holds one "extData" member with this record's value.
struct PellSDKAdReportEventInfo : PellSDKBaseInfo {
    int32_t zoneId = 0;
    engine::json::Text sceneId;
    int32_t adBehaviorEvent = 0;
    engine::json::Text extData;

    PELLSDK_INFO_FIELDS(PellSDKAdReportEventInfo, PellSDKBaseInfo, zoneId, sceneId, adBehaviorEvent, extData)
};

}  // namespace pellsdk
