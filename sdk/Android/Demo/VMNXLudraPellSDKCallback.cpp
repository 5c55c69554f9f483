/*
 * Turns each SDK callback into one ShowMessage call, which the derived class implements. Most
 * callbacks pair a fixed message with the record's JSON as detail; a few pass an empty detail or
 * only the record's extension data. The advert show failure does more: it parses the error code
 * from text and adds the number and, for a known code, a description to the message. The object
 * keeps no state, so callbacks do not depend on one another or on their order.
 */
#include "sdk/Android/Demo/VMNXLudraPellSDKCallback.h"

#include <cstdint>
#include <limits>
#include <string_view>

#include "sdk/Android/Enum/PellSDKAdErrorCode.h"

namespace pellsdkdemo_nx {

using namespace pellsdk;

namespace {

// Just the first line of the message; OnAdShowFail appends a second line when the code can be
// parsed.
constexpr const char* kAdShowFailed = "Ludra 收到原生回调：广告播放失败";

// Space and the run from tab to carriage return, codes 9 to 13. Plain comparisons do not depend on
// the locale and also work for negative char values, which std::isspace must not be given.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

// The detail is the extension data alone, not the record as JSON. A null record and absent data
// both become an empty text here, whereas OnActionSuccess passes absence on.
void VMNXLudraPellSDKCallback::OnInitSuccess(std::shared_ptr<PellSDKInitBean> initBean) {
    const engine::json::Text extData = initBean ? initBean->extData : std::nullopt;
    ShowMessage("Ludra 收到原生回调：初始化成功", extData.value_or(""));
}

void VMNXLudraPellSDKCallback::OnInitFail(std::shared_ptr<PellSDKFailBean> bean) {
    ShowMessage("Ludra 收到原生回调：初始化失败", ObjectToJson(bean));
}

void VMNXLudraPellSDKCallback::OnLoginSuccess(std::shared_ptr<PellSDKLoginBean> bean) {
    ShowMessage("Ludra 收到原生回调：登录成功", ObjectToJson(bean));
}

void VMNXLudraPellSDKCallback::OnLoginFail(std::shared_ptr<PellSDKFailBean> bean) {
    ShowMessage("Ludra 收到原生回调：登录失败", ObjectToJson(bean));
}

void VMNXLudraPellSDKCallback::OnChangeAccountSuccess(std::shared_ptr<PellSDKLoginBean> bean) {
    ShowMessage("Ludra 收到原生回调：切换账号成功", ObjectToJson(bean));
}

void VMNXLudraPellSDKCallback::OnChangeAccountFail(std::shared_ptr<PellSDKFailBean> bean) {
    ShowMessage("Ludra 收到原生回调：切换账号失败", ObjectToJson(bean));
}

void VMNXLudraPellSDKCallback::OnPaySuccess(std::shared_ptr<PellSDKPayBean> bean) {
    ShowMessage("Ludra 收到原生回调：支付成功", ObjectToJson(bean));
}

void VMNXLudraPellSDKCallback::OnPayFail(std::shared_ptr<PellSDKFailBean> bean) {
    ShowMessage("Ludra 收到原生回调：支付失败", ObjectToJson(bean));
}

// Nothing is read from the record, so a null one makes no difference. OnLogoutSuccess and
// OnExitSuccess work the same way.
void VMNXLudraPellSDKCallback::OnShareSuccess(std::shared_ptr<PellSDKShareBean>) {
    ShowMessage("Ludra 收到原生回调：分享成功", "");
}

void VMNXLudraPellSDKCallback::OnShareFail(std::shared_ptr<PellSDKFailBean> bean) {
    ShowMessage("Ludra 收到原生回调：分享失败", ObjectToJson(bean));
}

void VMNXLudraPellSDKCallback::OnShareCancel() { ShowMessage("Ludra 收到原生回调：取消分享", ""); }

void VMNXLudraPellSDKCallback::OnLogoutSuccess(std::shared_ptr<PellSDKLoginBean>) {
    ShowMessage("Ludra 收到原生回调：注销账号成功", "");
}

void VMNXLudraPellSDKCallback::OnLogoutFail(std::shared_ptr<PellSDKFailBean> bean) {
    ShowMessage("Ludra 收到原生回调：注销账号失败", ObjectToJson(bean));
}

void VMNXLudraPellSDKCallback::OnExitSuccess(std::shared_ptr<PellSDKExitBean>) {
    ShowMessage("Ludra 收到原生回调：确认退出游戏", "");
}

void VMNXLudraPellSDKCallback::OnActionSuccess(std::shared_ptr<PellSDKActionBean> actionBean) {
    // The extension data goes on as it came, an absent one included.
    ShowMessage("Ludra 收到原生回调：调用扩展方法成功", actionBean ? actionBean->extData : std::nullopt);
}

void VMNXLudraPellSDKCallback::OnActionFail(std::shared_ptr<PellSDKActionFailBean> bean) {
    ShowMessage("Ludra 收到原生回调：调用扩展方法失败", ObjectToJson(bean));
}

void VMNXLudraPellSDKCallback::OnDispatchResult(std::shared_ptr<PellSDKDispatchBean> dispatchBean) {
    ShowMessage("Ludra 收到原生回调：调用disapatch扩展接口的结果", ObjectToJson(dispatchBean));
}

void VMNXLudraPellSDKCallback::OnAdInitSuccess(std::shared_ptr<PellSDKAdInitBean> bean) {
    ShowMessage("Ludra 收到原生回调：广告初始化成功", ObjectToJson(bean));
}

void VMNXLudraPellSDKCallback::OnAdInitFail(std::shared_ptr<PellSDKFailBean> bean) {
    ShowMessage("Ludra 收到原生回调：广告初始化失败", ObjectToJson(bean));
}

void VMNXLudraPellSDKCallback::OnAdCached(std::shared_ptr<PellSDKAdCachedBean> bean) {
    ShowMessage("Ludra 收到原生回调：广告预加载成功", ObjectToJson(bean));
}

void VMNXLudraPellSDKCallback::OnAdPreloadFail(std::shared_ptr<PellSDKFailBean> bean) {
    ShowMessage("Ludra 收到原生回调：广告预加载失败", ObjectToJson(bean));
}

void VMNXLudraPellSDKCallback::OnAdShow(std::shared_ptr<PellSDKAdShowBean> bean) {
    ShowMessage("Ludra 收到原生回调：广告已展示", ObjectToJson(bean));
}

void VMNXLudraPellSDKCallback::OnAdComplete(std::shared_ptr<PellSDKAdCompleteBean> bean) {
    ShowMessage("Ludra 收到原生回调：广告播放完成", ObjectToJson(bean));
}

// Builds the message in up to three parts. A code of " 007 " parses to 7, so the second line
// carries 7, followed by a description in parentheses if that number has one. When the code is
// absent or is not a number, the message stays at one line. The whole record goes along as detail
// in each case.
void VMNXLudraPellSDKCallback::OnAdShowFail(std::shared_ptr<PellSDKFailBean> bean) {
    std::string message = kAdShowFailed;
    // A null record is treated like a record without a code. The test is on the optional, not on
    // the number, so a code of 0 still gets its line.
    if (const auto code = ParseAdErrorCode(bean ? bean->code : std::nullopt)) {
        // The parsed number is written anew, not the text that came.
        message += "\n错误码：" + std::to_string(*code);
        const std::string description = GetAdErrorDescription(*code);
        if (!description.empty()) message += " (" + description + ")";
    }
    ShowMessage(message, ObjectToJson(bean));
}

// A new error code needs its own case to be explained to the user. Without one the empty result
// makes OnAdShowFail show the number alone.
std::string VMNXLudraPellSDKCallback::GetAdErrorDescription(int errorCode) {
    switch (errorCode) {
        case PellSDKAdErrorCode::CODE_AD_ERROR_NO_INIT: return "广告未初始化";
        case PellSDKAdErrorCode::CODE_AD_ERROR_NO_CONFIG: return "广告配置错误";
        case PellSDKAdErrorCode::CODE_AD_ERROR_VIDEO_ERROR: return "视频广告错误";
        case PellSDKAdErrorCode::CODE_AD_ERROR_CLOSE: return "关闭/跳过广告";
        case PellSDKAdErrorCode::CODE_AD_ERROR_VERIFY_ERROR: return "广告验证错误";
        case PellSDKAdErrorCode::CODE_AD_ERROR_SKIP: return "跳过广告";
        case PellSDKAdErrorCode::CODE_AD_ERROR_NOT_SUPPORT: return "不支持广告";
        case PellSDKAdErrorCode::CODE_AD_ERROR_NO_AD_PLUGIN: return "无广告插件";
        default: return "";
    }
}

// Reads the text by hand and reports bad input as an empty result instead of an exception. For "
// -12 " the white space is trimmed, the sign is noted and removed, the digits add up to 12, and
// the result is -12.
std::optional<int> VMNXLudraPellSDKCallback::ParseAdErrorCode(const engine::json::Text& code) {
    if (!code) return std::nullopt;
    // A view into the caller's text, so trimming moves its ends and copies nothing.
    std::string_view s = *code;
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
    bool negative = false;
    // Takes one sign at most. In "+-5" the minus is left over and fails the digit check below.
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Catches empty or blank text and also a sign with no digits after it; otherwise the loop
    // would not run and the result would be 0.
    if (s.empty()) return std::nullopt;
    // Magnitudes up to 2^31 fit, so that the most negative value parses too.
    constexpr int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    int64_t magnitude = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        // Checked after each digit, so the magnitude never exceeds 2147483648 before the next
        // step. Ten times that plus 9 still fits easily in 64 bits, and a very long run of digits
        // stops early instead of overflowing.
        if (magnitude > limit) return std::nullopt;
    }
    const int64_t value = negative ? -magnitude : magnitude;
    // The loop lets 2147483648 through for either sign. With a minus it is the smallest 32-bit
    // value and is kept; without one it is one too large and is refused here.
    if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace pellsdkdemo_nx
