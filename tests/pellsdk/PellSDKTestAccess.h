#pragma once
#include <memory>

#include "sdk/Android/PellSDK.h"

namespace pellsdk {

// Makes facades apart from the process-wide one, so each test starts fresh.
class PellSDKTestAccess {
public:
    // As the first use of the facade makes it: start-up line and Android bridge.
    static std::unique_ptr<PellSDK> MakeAndroid() { return std::unique_ptr<PellSDK>(new PellSDK()); }
    static std::unique_ptr<PellSDK> MakeWithoutBridge() { return std::unique_ptr<PellSDK>(new PellSDK(nullptr)); }
};

}  // namespace pellsdk
