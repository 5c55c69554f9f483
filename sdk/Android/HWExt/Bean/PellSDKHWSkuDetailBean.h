/*
 * Carries the texts of a store product out of the answer to a getInAppSkuDetail dispatch, where
 * PellSDKHWListener reads one record for each member and pairs it with that member's name.
 */
#pragma once
#include "engine/json/Fields.h"
#include "engine/json/Text.h"
#include "sdk/Android/Bean/PellSDKBaseBean.h"

namespace pellsdkHWExt {

// One store product, as the native SDK describes it.
struct PellSDKHWSkuDetailBean : pellsdk::PellSDKBaseBean {
    engine::json::Text productId;
    engine::json::Text countryCode;
    engine::json::Text currencyCode;
    engine::json::Text currencySymbol;
    // Text like the other fields, so it may be absent and must be converted before any arithmetic.
    engine::json::Text priceValue;
    engine::json::Text price;
    engine::json::Text title;
    engine::json::Text description;
    engine::json::Text country;
    engine::json::Text itemType;
    engine::json::Text platform;

    ENGINE_JSON_FIELDS_WITH_BASE(PellSDKHWSkuDetailBean, pellsdk::PellSDKBaseBean, productId, countryCode,
                                 currencyCode, currencySymbol, priceValue, price, title, description, country,
                                 itemType, platform)
};

}  // namespace pellsdkHWExt
