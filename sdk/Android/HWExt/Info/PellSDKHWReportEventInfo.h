#pragma once
#include "engine/json/Text.h"
#include "sdk/Android/Info/PellSDKInfoFields.h"
#include "sdk/Android/Info/PellSDKReportEventInfo.h"

namespace pellsdkHWExt {

// An overseas analytics event. Its own eventName hides the base's: the request JSON
// holds one "eventName" member with this record's value.
struct PellSDKHWReportEventInfo : pellsdk::PellSDKReportEventInfo {
    engine::json::Text eventType;
    engine::json::Text eventName;
    engine::json::Text eventValue;

    PELLSDK_INFO_FIELDS(PellSDKHWReportEventInfo, pellsdk::PellSDKReportEventInfo, eventType, eventName, eventValue)
};

}  // namespace pellsdkHWExt
