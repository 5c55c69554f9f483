/*
 * Describes the whole device profile as a tree of rules and walks a parsed profile along it. The
 * tree is built on first use and then shared by later checks. The walk starts at the root with an
 * empty path and lengthens it on the way down, so that a message can name the exact member. A
 * refused value ends the check with an exception, while unknown names are collected and returned
 * as warnings.
 */
#include "player/DeviceProfileCheck.h"

#include <unicode/locid.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "ResManager/Launcher/AppVersionRule.h"
#include "ResManager/Server/DecimalText.h"
#include "engine/platform/PlatformKind.h"
#include "player/PlayerStartError.h"

namespace gameplayer {

namespace {

using Rule = ProfileRule;

// A double holds every 32-bit integer exactly, so these limits are not rounded.
constexpr double Int32Min = std::numeric_limits<int32_t>::min();
constexpr double Int32Max = std::numeric_limits<int32_t>::max();

Rule AccountRule() {
    return Rule::Object({{"token", Rule::Text()}, {"puid", Rule::Text()}, {"uid", Rule::Text()}, {"uname", Rule::Text()}});
}

Rule PublisherSdkRule() {
    // One rule serves every request listed below. A code may be text or a number; up to 1e15
    // either way a double still holds each integer exactly.
    const Rule failure = Rule::Object({{"code", Rule::Either({Rule::Text(), Rule::Number(-1e15, 1e15)})},
                                       {"msg", Rule::Text()}});
    std::vector<std::pair<std::string, Rule>> failures;
    for (const char* request : {"init", "login", "logout", "switchAccount", "pay", "share", "openActionExt",
                                "dispatchASync", "initAd", "preloadAd", "showAd", "exitGame"})
        failures.emplace_back(request, failure);
    // The two dispatch members are maps: their member names are free and only the values are
    // judged, whereas an unknown name in one of the objects gives a warning.
    return Rule::Object({
        {"sdkType", Rule::Integer(Int32Min, Int32Max)},
        {"actionTypes", Rule::List(Rule::Integer(Int32Min, Int32Max))},
        {"adSupported", Rule::Bool()},
        {"adPlatform", Rule::Either({Rule::AnyObject(), Rule::Text()})},
        {"appConfig", Rule::Either({Rule::AnyObject(), Rule::Text()})},
        {"account", AccountRule()},
        {"switchAccount", AccountRule()},
        {"payOrderId", Rule::Text()},
        {"shareCancel", Rule::Bool()},
        {"dispatchSync", Rule::Map(Rule::Either({Rule::Text(), Rule::Null()}))},
        {"dispatchASync",
         Rule::Map(Rule::Object({{"statusCode", Rule::Integer(Int32Min, Int32Max)}, {"returnData", Rule::Text()}}))},
        {"failures", Rule::Object(std::move(failures))},
    });
}

std::vector<std::string> PlatformNames() {
    using engine::PlatformKind;
    std::vector<std::string> names;
    // The spellings come from the engine, so a renamed platform needs no change here, but a new
    // kind must be added to this list before a profile can name it.
    for (const auto kind : {PlatformKind::Android, PlatformKind::IOS, PlatformKind::Linux, PlatformKind::Windows,
                            PlatformKind::MacOS, PlatformKind::Web})
        names.push_back(engine::PlatformKindName(kind));
    return names;
}

// A language tag ("de-DE") or an ICU locale id ("de_DE"), read as the phone's
// culture reads it, whose language and region ICU has; "" is the culture of no
// language or region.
bool KnownLocale(const std::string& name) {
    if (name.empty()) return true;
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(name, status);
    // "de_DE" is no language tag, so the first reading fails and the text is taken as an ICU
    // locale id.
    if (U_FAILURE(status)) locale = icu::Locale(name.c_str());
    // ICU gives an empty three-letter code for a language it does not have, which catches names
    // that are well formed but unknown.
    if (locale.isBogus() || *locale.getISO3Language() == '\0') return false;
    const std::string region = locale.getCountry();
    // An area such as 419 in "es-419" has no three-letter country code, so the lookup below would
    // refuse it without this exception.
    const bool numericRegion = region.size() == 3 && std::all_of(region.begin(), region.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    return region.empty() || numericRegion || *locale.getISO3Country() != '\0';
}

// What the launcher compares part by part with the server's app version.
bool DottedVersion(const std::string& text) {
    const auto parts = ResModule::AppVersionRule::Split(text);
    // Each part must fit 32 bits: "1.0.3000000000" is refused for its last part, which is above
    // 2147483647.
    return std::all_of(parts.begin(), parts.end(),
                       [](const std::string& part) { return ResModule::DecimalText::ParseInt32(part).has_value(); });
}

// A member that the player starts to read must be added here too, or the walk reports it as
// ignored. The walk visits only the members a profile holds, so a default for a missing one has to
// be set elsewhere.
Rule MakeRules() {
    constexpr double MaxPixels = 100000;
    constexpr double MaxSeconds = 86400;
    // Zero is accepted for the edges and size of the safe area, while the screen itself must
    // measure at least 1 each way.
    const Rule pixels = Rule::Number(0, MaxPixels);
    const Rule textOrNull = Rule::Either({Rule::Text(), Rule::Null()});
    return Rule::Object({
        {"platform", Rule::Choice(PlatformNames())},
        {"persistentDataDir", Rule::Text()},
        {"packagedDataDir", Rule::Text()},
        {"androidCallLog", Rule::Text()},
        {"systemLanguage", Rule::Integer(0, 42)},
        {"culture", Rule::Form("a locale name that ICU knows, such as \"en-US\" or \"de_DE\"", KnownLocale)},
        {"reachability", Rule::Choice({"none", "mobile", "local"})},
        {"appVersion", Rule::Form("decimal integers joined by \".\", such as \"1.0.0\"", DottedVersion)},
        {"screenWidth", Rule::Number(1, MaxPixels)},
        {"screenHeight", Rule::Number(1, MaxPixels)},
        {"safeArea", Rule::Object({{"x", pixels}, {"y", pixels}, {"width", pixels}, {"height", pixels}})},
        {"httpConnectTimeoutSeconds", Rule::Number(0, MaxSeconds)},
        {"httpStallTimeoutSeconds", Rule::Number(0, MaxSeconds)},
        {"hasCurrentActivity", Rule::Bool()},
        {"clipboard", Rule::Text()},
        {"publisherSdk", PublisherSdkRule()},
        {"channel", Rule::Object({{"appId", Rule::Text()},
                                  {"adAppId", Rule::Text()},
                                  {"adCodeId", Rule::Text()},
                                  {"activityClassName", Rule::Text()}})},
        {"appActivity", Rule::Object({{"className", Rule::Text()},
                                      {"loginType", textOrNull},
                                      {"ggAdId", textOrNull},
                                      {"throwing", Rule::List(Rule::Text())}})},
        {"launcher", Rule::Object({{"crashReporterAppId", Rule::Text()}, {"fallbackDownloadAddress", Rule::Text()}})},
    });
}

std::string Shown(const nlohmann::json& value) {
    // By default dump throws on text that is not valid UTF-8; replacing the bad bytes lets the
    // error message be built in any case.
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // 37 bytes and the three dots make 40, so the shown text does not exceed that limit.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

// Judges the value itself first, then its members or items by the rule's kind. The loops below
// rely on that first check: once it has passed, a list rule is known to hold a list.
void Walk(const nlohmann::json& value, const Rule& rule, const std::string& path, std::vector<std::string>& warnings) {
    if (!rule.Admits(value))
        throw PlayerStartError("the device profile member \"" + path + "\" must be " + rule.Accepts() + "; it is " +
                               Shown(value));
    switch (rule.kind) {
        case Rule::Kind::Object:
            for (const auto& [name, member] : value.items()) {
                // At the root the path is empty and no dot is added: "channel" first, then
                // "channel.appId".
                const std::string at = path.empty() ? name : path + "." + name;
                const Rule* known = nullptr;
                for (const auto& [knownName, knownRule] : rule.members)
                    if (knownName == name) known = &knownRule;
                if (known)
                    Walk(member, *known, at, warnings);
                else
                    warnings.push_back("the device profile member \"" + at + "\" is not known; it is ignored");
            }
            break;
        case Rule::Kind::Map:
            // A map rule without a value rule ends the descent: what lies below is accepted unseen
            // and gives no warnings.
            if (!rule.parts.empty())
                for (const auto& [name, member] : value.items()) Walk(member, rule.parts.front(), path + "." + name, warnings);
            break;
        case Rule::Kind::List:
            // The single part is the rule for every item. Items count from 0, so the second action
            // type is "publisherSdk.actionTypes[1]".
            for (size_t i = 0; i < value.size(); ++i)
                Walk(value[i], rule.parts.front(), path + "[" + std::to_string(i) + "]", warnings);
            break;
        case Rule::Kind::Either:
            // Only the first alternative that admits the value is walked, so their order matters
            // where several would, and an unknown member is reported once. For a failure code of
            // 5, the text rule refuses and the number rule is taken.
            for (const auto& part : rule.parts)
                if (part.Admits(value)) {
                    Walk(value, part, path, warnings);
                    break;
                }
            break;
        // The other kinds have nothing below them to visit; the check at the top has settled them.
        default: break;
    }
}

}  // namespace

const ProfileRule& DeviceProfileCheck::Rules() {
    static const Rule rules = MakeRules();
    return rules;
}

std::vector<std::string> DeviceProfileCheck::Check(const nlohmann::json& profile) {
    std::vector<std::string> warnings;
    // Refused here because the root has no member name that the walk's message could show.
    if (!profile.is_object()) throw PlayerStartError("the device profile is not a JSON object");
    Walk(profile, Rules(), "", warnings);
    return warnings;
}

}  // namespace gameplayer
