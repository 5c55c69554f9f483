#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// The publisher's native SDK as it runs on the simulated phone. Install() puts its
// 24 request methods on the activity object; the bridge calls them by name, and the
// device's call log keeps every request with its argument text. Queries answer at
// once; every other answer goes, one JSON text each, by send-message to the object
// named by the last "setGameObjectName", arriving in a later frame (the advert
// sequence of "showAd" one frame apart: shown, completed, closed with "-303").
//
// What it answers comes from a JSON object, by default the member "publisherSdk" of
// the device profile, read at each request. Members (all optional; one of another
// kind counts as absent):
//   "sdkType": int (1)                 "actionTypes": [int] ([])
//   "adSupported": bool (false)        "adPlatform": object or text ({"adPlatform":0,"platformName":""})
//   "appConfig": object or text ({"gameId":"","partnerId":"","cGameId":"","refer":""})
//   "account": {"token","puid","uid","uname"} (four empty texts), sent on login success
//   "switchAccount": the account after a switch (the "account")
//   "payOrderId": text ("")          "shareCancel": bool, a share ends cancelled (false)
//   "dispatchSync": {apiName: text or null}, the answer of "dispatchSync" ("" for others)
//   "dispatchASync": {apiName: {"statusCode": int, "returnData": text}} (1 and "")
//   "failures": {requestMethod: {"code": text or number, "msg": text}}: that request fails
//       ("init", "login", "logout", "switchAccount", "pay", "share", "openActionExt",
//       "dispatchASync", "initAd", "preloadAd", "showAd"; "exitGame" then answers nothing)
// A text member is answered as it is; an object is written compact, its members in
// name order (the profile keeps no order), so give a text where the order matters.
class PublisherNativeSdk {
public:
    PublisherNativeSdk() = delete;

    static constexpr const char* ProfileMember = "publisherSdk";

    // Installs the methods, answering as the device profile says at each request.
    static void Install();
    // Installs the methods, answering as this configuration says.
    static void Install(const nlohmann::json& config);
    // Removes the methods; answers already under way still arrive.
    static void Uninstall();

    // The last name that "setGameObjectName" received.
    static std::optional<std::string> ListenerName();
    // The text arguments of the recorded calls of one request method, in order.
    static std::vector<std::string> RequestTexts(const std::string& method);
};

}  // namespace engine
