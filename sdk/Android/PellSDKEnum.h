#pragma once
// Every constant table of the publisher SDK in one include.
#include "sdk/Android/Enum/AdBehaviorEvent.h"
#include "sdk/Android/Enum/PellSDKActionType.h"
#include "sdk/Android/Enum/PellSDKAdErrorCode.h"
#include "sdk/Android/Enum/PellSDKAdPlatform.h"
#include "sdk/Android/Enum/PellSDKSharePlatform.h"
#include "sdk/Android/Enum/PellSDKShareType.h"
#include "sdk/Android/Enum/PellSDKType.h"
