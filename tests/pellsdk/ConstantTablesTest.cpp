/*
 * Compares the SDK's numeric and text constants with values written out by hand. One test walks a
 * table in which each row holds a constant's name, its compiled value and the literal it must
 * equal, then checks two event ids as strings outside the table. No SDK method is called, so a
 * failure means that a constant changed or a row was mistyped. The rows are kept by hand: a
 * constant added to a header goes unchecked until it gets a row here.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "sdk/Android/Enum/AdBehaviorEvent.h"
#include "sdk/Android/Enum/PellSDKActionType.h"
#include "sdk/Android/Enum/PellSDKAdErrorCode.h"
#include "sdk/Android/Enum/PellSDKAdPlatform.h"
#include "sdk/Android/Enum/PellSDKSharePlatform.h"
#include "sdk/Android/Enum/PellSDKShareType.h"
#include "sdk/Android/Enum/PellSDKType.h"
#include "sdk/Android/Info/PellSDKReportEventInfo.h"
#include "sdk/Android/Info/PellSDKRoleInfo.h"

using namespace pellsdk;

namespace {

// The codes travel to and from the native SDK as numbers and texts: every one is
// pinned here, so that a slip in any of them shows.
TEST(ConstantTablesTest, EveryCodeHasItsValue) {
    // Rows are grouped by the class they come from, and a number has meaning only within its
    // group: 1 belongs to PELL_SDK_NX, AD_PLATFORM_TT and SHARE_TYPE_IMAGE alike, and 101 to both
    // TYPE_OPEN_URL and SHARE_PLATFORM_WECHAT_CIRCLE. The table therefore does not test that
    // values differ from each other. Gaps are expected too: the action types go from 114 to 201.
    const struct {
        // Only labels a failure; a misspelt name would not fail the test but would point to the
        // wrong constant.
        const char* name;
        // Signed, because the error codes run from -300 down to -307 and AD_PLATFORM_UNKNOWN is
        // -1. One common type lets constants of different classes share a table; the share types
        // and platforms are cast to it explicitly.
        int64_t value;
        // Must stay a literal: an expected value taken from the same header would change along
        // with the constant and never fail.
        int64_t expected;
    } codes[] = {
        {"PELL_SDK_UNKNOWN", PellSDKType::PELL_SDK_UNKNOWN, 0},
        {"PELL_SDK_NX", PellSDKType::PELL_SDK_NX, 1},
        {"PELL_SDK_HW", PellSDKType::PELL_SDK_HW, 2},
        {"PELL_SDK_QZ_GN", PellSDKType::PELL_SDK_QZ_GN, 3},
        {"PELL_SDK_QZ_HW", PellSDKType::PELL_SDK_QZ_HW, 4},
        {"TYPE_OPEN_URL", PellSDKActionType::TYPE_OPEN_URL, 101},
        {"TYPE_OPEN_BBS", PellSDKActionType::TYPE_OPEN_BBS, 102},
        {"TYPE_OPEN_USER_CENTER", PellSDKActionType::TYPE_OPEN_USER_CENTER, 103},
        {"TYPE_OPEN_CUSTOMER_SERVICE", PellSDKActionType::TYPE_OPEN_CUSTOMER_SERVICE, 104},
        {"TYPE_OPEN_TAMBRE", PellSDKActionType::TYPE_OPEN_TAMBRE, 105},
        {"TYPE_OPEN_USER_AGREEMENT", PellSDKActionType::TYPE_OPEN_USER_AGREEMENT, 106},
        {"TYPE_OPEN_PHONE_BIND", PellSDKActionType::TYPE_OPEN_PHONE_BIND, 107},
        {"TYPE_GET_AGE_APPROPRIATE_ICON", PellSDKActionType::TYPE_GET_AGE_APPROPRIATE_ICON, 108},
        {"TYPE_OPEN_AGE_APPROPRIATE_TIPS", PellSDKActionType::TYPE_OPEN_AGE_APPROPRIATE_TIPS, 109},
        {"TYPE_SHOW_VM_PERSONAL_AUTH_DIALOG", PellSDKActionType::TYPE_SHOW_VM_PERSONAL_AUTH_DIALOG, 110},
        {"TYPE_PERFORM_FEATURE", PellSDKActionType::TYPE_PERFORM_FEATURE, 111},
        {"TYPE_OPEN_PRIVACY", PellSDKActionType::TYPE_OPEN_PRIVACY, 112},
        {"TYPE_OPEN_COLLECTED_PERSONAL_INFO_LIST", PellSDKActionType::TYPE_OPEN_COLLECTED_PERSONAL_INFO_LIST, 113},
        {"TYPE_OPEN_THIRD_PARTY_INFO_SHARING_LIST", PellSDKActionType::TYPE_OPEN_THIRD_PARTY_INFO_SHARING_LIST, 114},
        {"TYPE_OPEN_FAQ_VIEW", PellSDKActionType::TYPE_OPEN_FAQ_VIEW, 201},
        {"TYPE_OPEN_LOCAL_FAQ_VIEW", PellSDKActionType::TYPE_OPEN_LOCAL_FAQ_VIEW, 202},
        {"TYPE_OPEN_NAVER_SDK_MAIN_VIEW", PellSDKActionType::TYPE_OPEN_NAVER_SDK_MAIN_VIEW, 203},
        {"TYPE_OPEN_GAME_HELPER", PellSDKActionType::TYPE_OPEN_GAME_HELPER, 204},
        {"TYPE_OPEN_FACEBOOK_PAGE", PellSDKActionType::TYPE_OPEN_FACEBOOK_PAGE, 205},
        {"TYPE_OPEN_LOGIN_VIEW", PellSDKActionType::TYPE_OPEN_LOGIN_VIEW, 206},
        {"GAME_AD_POSITION_SHOWN", AdBehaviorEvent::GAME_AD_POSITION_SHOWN, 1},
        {"AD_PLATFORM_UNKNOWN", PellSDKAdPlatform::AD_PLATFORM_UNKNOWN, -1},
        {"AD_PLATFORM_NONE", PellSDKAdPlatform::AD_PLATFORM_NONE, 0},
        {"AD_PLATFORM_TT", PellSDKAdPlatform::AD_PLATFORM_TT, 1},
        {"AD_PLATFORM_TOBID", PellSDKAdPlatform::AD_PLATFORM_TOBID, 2},
        {"AD_PLATFORM_FAXING", PellSDKAdPlatform::AD_PLATFORM_FAXING, 3},
        {"CODE_AD_ERROR_NO_INIT", PellSDKAdErrorCode::CODE_AD_ERROR_NO_INIT, -300},
        {"CODE_AD_ERROR_NO_CONFIG", PellSDKAdErrorCode::CODE_AD_ERROR_NO_CONFIG, -301},
        {"CODE_AD_ERROR_VIDEO_ERROR", PellSDKAdErrorCode::CODE_AD_ERROR_VIDEO_ERROR, -302},
        {"CODE_AD_ERROR_CLOSE", PellSDKAdErrorCode::CODE_AD_ERROR_CLOSE, -303},
        {"CODE_AD_ERROR_VERIFY_ERROR", PellSDKAdErrorCode::CODE_AD_ERROR_VERIFY_ERROR, -304},
        {"CODE_AD_ERROR_SKIP", PellSDKAdErrorCode::CODE_AD_ERROR_SKIP, -305},
        {"CODE_AD_ERROR_NOT_SUPPORT", PellSDKAdErrorCode::CODE_AD_ERROR_NOT_SUPPORT, -306},
        {"CODE_AD_ERROR_NO_AD_PLUGIN", PellSDKAdErrorCode::CODE_AD_ERROR_NO_AD_PLUGIN, -307},
        {"TYPE_ROLE_INFO_CREATE_ROLE", PellSDKRoleInfo::TYPE_ROLE_INFO_CREATE_ROLE, 1000},
        {"TYPE_ROLE_INFO_SELECT_SERVICE", PellSDKRoleInfo::TYPE_ROLE_INFO_SELECT_SERVICE, 1001},
        {"TYPE_ROLE_INFO_ENTER_GAME", PellSDKRoleInfo::TYPE_ROLE_INFO_ENTER_GAME, 1002},
        {"TYPE_ROLE_INFO_ROLE_UPGRADE", PellSDKRoleInfo::TYPE_ROLE_INFO_ROLE_UPGRADE, 1003},
        {"TYPE_ROLE_INFO_SELECT_ROLE", PellSDKRoleInfo::TYPE_ROLE_INFO_SELECT_ROLE, 1004},
        {"TYPE_ROLE_INFO_COMPLETE_TUTORIAL", PellSDKRoleInfo::TYPE_ROLE_INFO_COMPLETE_TUTORIAL, 1005},
        {"TYPE_ROLE_INFO_ROLE_LOGOUT", PellSDKRoleInfo::TYPE_ROLE_INFO_ROLE_LOGOUT, 1006},
        {"SHARE_TYPE_IMAGE", static_cast<int64_t>(PellSDKShareType::SHARE_TYPE_IMAGE), 1},
        {"SHARE_TYPE_LINK", static_cast<int64_t>(PellSDKShareType::SHARE_TYPE_LINK), 2},
        {"SHARE_PLATFORM_WECHAT", static_cast<int64_t>(PellSDKSharePlatform::SHARE_PLATFORM_WECHAT), 100},
        {"SHARE_PLATFORM_WECHAT_CIRCLE", static_cast<int64_t>(PellSDKSharePlatform::SHARE_PLATFORM_WECHAT_CIRCLE), 101},
        {"SHARE_PLATFORM_QQ", static_cast<int64_t>(PellSDKSharePlatform::SHARE_PLATFORM_QQ), 102},
        {"SHARE_PLATFORM_FACEBOOK", static_cast<int64_t>(PellSDKSharePlatform::SHARE_PLATFORM_FACEBOOK), 200},
        {"SHARE_PLATFORM_INSTAGRAM", static_cast<int64_t>(PellSDKSharePlatform::SHARE_PLATFORM_INSTAGRAM), 201},
        {"SHARE_PLATFORM_LINE", static_cast<int64_t>(PellSDKSharePlatform::SHARE_PLATFORM_LINE), 202},
        {"SHARE_PLATFORM_TWITTER", static_cast<int64_t>(PellSDKSharePlatform::SHARE_PLATFORM_TWITTER), 203},
        {"SHARE_PLATFORM_MESSENGER", static_cast<int64_t>(PellSDKSharePlatform::SHARE_PLATFORM_MESSENGER), 204},
        {"SHARE_PLATFORM_KAKAO", static_cast<int64_t>(PellSDKSharePlatform::SHARE_PLATFORM_KAKAO), 205},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every wrong row. The name
    // is streamed in because all rows fail on this same source line, where the two numbers alone
    // would not tell which constant is meant.
    for (const auto& c : codes) EXPECT_EQ(c.value, c.expected) << c.name;
    // These ids are texts, so they cannot join the integer table. The comparison goes by
    // characters only while the constants have a string class type: with plain char pointers on
    // both sides, EXPECT_EQ would compare addresses.
    EXPECT_EQ(PellSDKReportEventInfo::EVENT_ID_GAME_INIT_START, "5001");
    EXPECT_EQ(PellSDKReportEventInfo::EVENT_ID_GAME_INIT_END, "5002");
}

}  // namespace
