#pragma once
#include <string>

#include "engine/json/Text.h"
#include "sdk/Android/Info/PellSDKBaseInfo.h"
#include "sdk/Android/Info/PellSDKInfoFields.h"

namespace pellsdk {

// The request of PellSDK::ReportEvent: a custom analytics event.
struct PellSDKReportEventInfo : PellSDKBaseInfo {
    // Event ids (not part of the JSON).
    static inline const std::string EVENT_ID_GAME_INIT_START = "5001";
    static inline const std::string EVENT_ID_GAME_INIT_END = "5002";

    engine::json::Text eventId;
    engine::json::Text eventName;
    engine::json::Text eventTime;
    engine::json::Text eventData;
    engine::json::Text eventDescribe;

    PELLSDK_INFO_FIELDS(PellSDKReportEventInfo, PellSDKBaseInfo, eventId, eventName, eventTime, eventData,
                        eventDescribe)
};

}  // namespace pellsdk
