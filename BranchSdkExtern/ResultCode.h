#pragma once
#include <cstdint>

namespace BranchSdkExtern {

// The first field of a channel result message, in decimal.
enum class ResultCode : std::int32_t {
    LoginDone = 2003,         // one empty field
    ClipboardText = 2018,     // the clipboard text
    LoginData = 9000,         // token, puid, uid, uname, partnerId, gameId, cGameId, partnerId
    PaySucceeded = 9002,      // the platform's order id
    AccountSwitched = 9014,   // no fields, no separator
    LoggedOut = 9015,         // no fields, no separator
    RewardedAdResult = 91003, // "1", rewarded, extra text, closed
};

}  // namespace BranchSdkExtern
