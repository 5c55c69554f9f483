/*
 * Turns the game's order text and role lists into SDK records and reports a successful payment
 * back to the game. _RequestPayment splits the order, checks it and hands its fields to PQPay by
 * fixed position; PQPay fills the record and starts the native payment, whose result arrives
 * separately through PQPaySuccess. Input that fails a check raises a Channel error before the SDK
 * is called, so no partly filled payment or role report goes out.
 */
#include <string_view>

#include "BranchSdkExtern/AllChannelSdk.h"
#include "BranchSdkExtern/ChannelFormatError.h"
#include "BranchSdkExtern/ChannelIndexError.h"
#include "BranchSdkExtern/ChannelMessage.h"
#include "BranchSdkExtern/ChannelNullError.h"
#include "BranchSdkExtern/DecimalNumber.h"
#include "engine/json/Json.h"
#include "engine/text/Culture.h"
#include "engine/text/TextParts.h"
#include "engine/text/Utf16.h"
#include "sdk/Android/Bean/PellSDKPayBean.h"
#include "sdk/Android/Info/PellSDKPayInfo.h"
#include "sdk/Android/Info/PellSDKRoleInfo.h"
#include "sdk/Android/PellSDK.h"

// Payment from the game's order text, and role reports.

namespace BranchSdkExtern {
namespace {

// The highest field read is 28, so this minimum covers the reads in _RequestPayment.
constexpr std::size_t OrderFieldCount = 30;
// Items 0 to 8 are read; further ones are ignored.
constexpr std::size_t RoleItemCount = 9;

// The text in what names the position in the error, so "x" in order field 17 is reported as "Order
// field 17" together with the value.
std::int32_t ParseInt(std::string_view text, const std::string& what) {
    const auto value = DecimalNumber::ParseInt32(text);
    if (!value) throw ChannelFormatError(what + " is not a 32-bit integer: \"" + std::string(text) + "\"");
    return *value;
}

// The bytes read as UTF-8, each malformed sequence as U+FFFD.
std::string DecodeUtf8(const ChannelBytes& bytes) {
    // The bytes 41 FF 42 become A, U+FFFD, B; an empty array gives the empty text.
    return engine::Utf16::RepairUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// With the separators of the device's culture.
float ParseAmount(const engine::json::Text& text, const std::string& what) {
    if (!text) throw ChannelNullError(what + " is absent");
    // Asks for the culture at each call, so how a separator in the amount is read depends on the
    // device's setting at that moment; ParseInt uses no culture.
    const auto value = DecimalNumber::ParseFloat(*text, engine::Culture::Current().Separators());
    if (!value) throw ChannelFormatError(what + " is not a decimal number: \"" + *text + "\"");
    return *value;
}

}  // namespace

void AllChannelSdk::_RequestPayment(const std::string& message, const ChannelBytes* _product_id,
                                    const ChannelBytes* _role_id) {
    // Dropping empty fields would shift the later positions: "a&&b" has to give b at index 2, not
    // 1.
    const auto fields = engine::TextParts::Split(message, "&");  // empty fields kept
    if (fields.size() < OrderFieldCount) {
        throw ChannelIndexError("The order text has " + std::to_string(fields.size()) + " fields, not " +
                                std::to_string(OrderFieldCount));
    }
    if (!_product_id) throw ChannelNullError("The payment has no product id bytes");
    if (!_role_id) throw ChannelNullError("The payment has no role name bytes");
    (void)DecodeUtf8(*_product_id);  // required, but the product sent is field 9
    const std::string roleName = DecodeUtf8(*_role_id);
    // Fields 17 and 18 are checked in the same way although their values go unused, so "x" in
    // either stops the payment.
    const std::int32_t level = ParseInt(fields[16], "Order field 16");
    (void)ParseInt(fields[17], "Order field 17");
    (void)ParseInt(fields[18], "Order field 18");
    const std::int32_t coinNum = ParseInt(fields[20], "Order field 20");

    Log("[AllChannelsdk] _RequestPayment: " + message);
    // The arguments are matched by position, and most share one type, so the compiler would accept
    // swapped fields. Field 8 is the role id, 5 and 22 the server's id and name, 28 the product
    // name, 9 the product id, 3 the amount and 10 the cp_order_id.
    PQPay(fields[8], roleName, fields[5], fields[22], fields[28], fields[9], fields[3], fields[10], "", level,
          coinNum, fields[25], fields[26], fields[27]);
}

void AllChannelSdk::PQPay(const Text& role_id, const Text& role_name, const Text& server_id,
                          const Text& server_name, const Text& shopId, const Text& pay_id, const Text& pay_amount,
                          const Text& cp_order_id, const Text&, std::int32_t level, std::int32_t coinNum,
                          const Text& guildName, const Text& orderTime, const Text& orderSign) {
    auto info = std::make_shared<pellsdk::PellSDKPayInfo>();
    info->productId = pay_id;
    info->productName = shopId;
    info->serverId = server_id;
    info->serverName = server_name;
    info->roleId = role_id;
    info->roleName = role_name;
    info->roleType = "";
    info->roleLevel = level;
    info->roleBronLevel = "0";
    info->roleLevelMTime = "0";
    info->partyName = guildName;
    info->cpOrderId = cp_order_id;
    info->orderTime = orderTime;
    info->sign = orderSign;
    info->radio = 10;
    // Raises before the log line and Pay, so an unreadable amount starts no payment.
    info->money = ParseAmount(pay_amount, "The pay amount");
    info->gameCoin = coinNum;
    info->subscription = false;
    info->extData = "";
    Log("=====PayPQSDKParam" + engine::json::ToCompactJson(*info) + "=====");
    pellsdk::PellSDK::GetInstance().Pay(info);
}

void AllChannelSdk::PQPaySuccess(const pellsdk::PellSDKPayBean& payBean) {
    SendMessageToAllSDK("BridgeReceiveSDK", ChannelMessage::Make(ResultCode::PaySucceeded, {payBean.platformOrderID}));
}

void AllChannelSdk::PQReportRoleInfo(std::int32_t dataType, const ChannelTextList* parms) {
    if (!parms) throw ChannelNullError("The role report has no list");
    const auto& items = *parms;
    if (items.size() < RoleItemCount) {
        throw ChannelIndexError("The role report has " + std::to_string(items.size()) + " items, not " +
                                std::to_string(RoleItemCount));
    }
    // The size check does not cover this: an item can have its place in the list and still hold no
    // value, which *items[2] needs. ParseAmount makes the same test for item 5; the other items
    // are passed on even when absent.
    if (!items[2]) throw ChannelNullError("Role report item 2 is absent");
    const std::int32_t roleLevel = ParseInt(*items[2], "Role report item 2");
    const float balance = ParseAmount(items[5], "Role report item 5");

    auto info = std::make_shared<pellsdk::PellSDKRoleInfo>();
    info->dataType = dataType;
    info->roleId = items[0];
    info->roleName = items[1];
    info->roleLevel = roleLevel;
    info->serverId = items[3];
    info->serverName = items[4];
    info->balance = balance;
    info->partyName = items[6];
    info->vipLevel = 0;
    info->roleCreateTime = items[7];
    info->roleUpgradeTime = items[8];
    info->power = 0;
    info->roleType = "";
    info->roleBronLevel = "0";
    Log("=====PQSDKReportRoleInfo" + engine::json::ToCompactJson(*info) + "=====");
    pellsdk::PellSDK::GetInstance().ReportRoleInfo(info);
}

}  // namespace BranchSdkExtern
