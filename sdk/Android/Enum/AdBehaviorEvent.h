#pragma once
#include <cstdint>

namespace pellsdk {

// Advert behaviour codes of PellSDKAdReportEventInfo::adBehaviorEvent.
class AdBehaviorEvent {
public:
    AdBehaviorEvent() = delete;

    static constexpr int32_t GAME_AD_POSITION_SHOWN = 1;
};

}  // namespace pellsdk
