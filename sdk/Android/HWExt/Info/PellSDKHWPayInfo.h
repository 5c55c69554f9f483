#pragma once
#include "engine/json/Text.h"
#include "sdk/Android/HWExt/Enum/HWIAPType.h"
#include "sdk/Android/Info/PellSDKInfoFields.h"
#include "sdk/Android/Info/PellSDKPayInfo.h"

namespace pellsdkHWExt {

// An overseas store order: the common order with the store's own details, which
// PellSDKHWExt::HWPay packs into the payload of a fresh common order.
struct PellSDKHWPayInfo : pellsdk::PellSDKPayInfo {
    bool localPurchase = false;
    HWIAPType purchaseType{};
    engine::json::Text productDesc;
    engine::json::Text cpProductId;
    engine::json::Text tagCurrency;
    engine::json::Text tagMoney;
    engine::json::Text remark;

    PELLSDK_INFO_FIELDS(PellSDKHWPayInfo, pellsdk::PellSDKPayInfo, localPurchase, purchaseType, productDesc,
                        cpProductId, tagCurrency, tagMoney, remark)
};

}  // namespace pellsdkHWExt
