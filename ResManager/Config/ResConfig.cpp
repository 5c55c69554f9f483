#include "ResManager/Config/ResConfig.h"

#include <algorithm>
#include <utility>

#include "ResManager/Formats/CodePackageV1.h"
#include "ResManager/Formats/CodePackageV2.h"
#include "ResManager/Formats/ScrambleFormat.h"
#include "ResManager/Formats/StringHash.h"
#include "ResManager/Server/Server.h"
#include "ResManager/Util/StringCompareIgnoreCase.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/io/AtomicFile.h"
#include "engine/json/Json.h"
#include "engine/platform/Device.h"

namespace ResModule {

namespace {

std::shared_ptr<ResConfig>& Inst() {
    static std::shared_ptr<ResConfig> inst;
    return inst;
}

// The one buffer of the path builders.
std::string& Sb() {
    static std::string sb;
    return sb;
}

std::function<bool()>& ReviewModeSource() {
    static std::function<bool()> source;
    return source;
}

bool InReview() { return ReviewModeSource() ? ReviewModeSource()() : false; }
int32_t RemoteResVersion() { return Server::ResVersion; }

// Starts the buffer with the first part.
void Begin(std::string& sb, std::string_view first) {
    sb.clear();
    sb += first;
}

void Append(std::string& sb, std::string_view part) {
    sb += ResConfig::DirectorySeparator;
    sb += part;
}

// The parser's message quotes the text it last read, which may be part of the
// password: keep only where and what went wrong.
std::string WithoutQuotedText(std::string message) {
    if (const auto at = message.find("; last read: "); at != std::string::npos) message.erase(at);
    return message;
}

std::shared_ptr<ResConfig> Load() {
    const std::string path = ResConfig::SettingsFilePath();
    std::string text;
    std::shared_ptr<ResConfig> config;
    if (!engine::AtomicFile::Read(path, text)) {
        engine::Log::Error("ResConfig: cannot read the settings file " + path);
    } else {
        try {
            config = engine::json::ReadRecord<ResConfig>(text);
            if (!config) engine::Log::Error("ResConfig: the settings file " + path + " is empty");
        } catch (const engine::json::ParseError& e) {
            engine::Log::Error("ResConfig: the settings file " + path + " is malformed: " + WithoutQuotedText(e.what()));
        }
    }
    return config ? config : std::make_shared<ResConfig>();
}

}  // namespace

std::string ResConfig::SettingsFilePath() {
    std::string path = engine::Device::Instance().packagedDataDir;
    path += DirectorySeparator;
    path += SettingsFileName;
    return path;
}

std::shared_ptr<ResConfig> ResConfig::GetInstance() {
    auto& inst = Inst();
    if (!inst) {
        inst = Load();
        inst->SetPassword(inst->password.value_or(""));
    }
    return inst;
}

void ResConfig::DestroyInstance() { Inst().reset(); }

void ResConfig::SetPassword(std::string value) {
    password = std::move(value);
    passwordHashCode = StringHash::Of(*password);
}

int ResConfig::GetCurLanguage() {
    if (CurLan) return *CurLan;
    CurLan = engine::Preferences::GetInt(curLanStoreKey.value_or(""), engine::Device::Instance().systemLanguage);
    if (*CurLan == 6) CurLan = 40;  // Chinese without a script counts as simplified
    return *CurLan;
}

engine::json::Text ResConfig::GetTextByCurLan(const HotUpdateLanConfig& config) {
    const int lan = GetCurLanguage();
    switch (static_cast<int32_t>(Channel)) {
        case 11:
            if (lan == 22) return config.jp;
            if (lan == 40) return config.chs;
            return config.kr;
        case 14:
            return config.cht;
        default:
            break;
    }
    switch (lan) {
        case 15: return config.deu;
        case 22: return config.jp;
        case 23: return config.kr;
        case 40: return config.chs;
        case 41: return config.cht;
        default: return config.en;
    }
}

std::string ResConfig::ApplicationPlatform() {
    switch (engine::Device::Instance().platform) {
        case engine::PlatformKind::MacOS: return "StandaloneOSX";
        case engine::PlatformKind::Windows: return "StandaloneWindows64";
        case engine::PlatformKind::IOS: return "iOS";
        case engine::PlatformKind::Android: return "Android";
        case engine::PlatformKind::Web: return "WebGL";
        default: return "AssetBundles";
    }
}

std::string ResConfig::ABEntryName() { return ApplicationPlatform() + ".abmf"; }

std::string ResConfig::ABEntryName_White() { return ApplicationPlatform() + "_white.abmf"; }

bool ResConfig::ClientJsonHasPlatformFolder(::Channel channel) {
    const auto code = static_cast<int32_t>(channel);
    return code > 13 || code == 11;
}

std::string ResConfig::GetClientJsonPath() {
    const auto config = GetInstance();
    std::string& sb = Sb();
    Begin(sb, config->remoteUrl.value_or(""));
    Append(sb, ChannelName(config->Channel));
    if (ClientJsonHasPlatformFolder(config->Channel)) Append(sb, ApplicationPlatform());
    Append(sb, config->version.value_or(""));
    Append(sb, "client.json");
    return sb;
}

std::string ResConfig::ResourceTreePrefix() {
    const auto config = GetInstance();
    std::string& sb = Sb();
    Begin(sb, config->remoteUrl.value_or(""));
    Append(sb, InReview() ? AuditPath : OnlinePath);
    Append(sb, ApplicationPlatform());
    return sb;
}

std::string ResConfig::GetResVersionPath(bool abWhite) {
    std::string& sb = Sb();
    ResourceTreePrefix();
    Append(sb, abWhite ? ResVersionFile_White : ResVersionFile);
    return sb;
}

std::string ResConfig::GetDownloadFilePath(const std::string& fileName) {
    std::string& sb = Sb();
    ResourceTreePrefix();
    Append(sb, std::to_string(RemoteResVersion()));
    Append(sb, fileName);
    return sb;
}

std::string ResConfig::GetPathInPersistentData(const std::string& fileName) {
    std::string& sb = Sb();
    Begin(sb, engine::Device::Instance().persistentDataDir);
    Append(sb, ResRootInPersistentPath);
    Append(sb, fileName);
    return sb;
}

std::string ResConfig::GetPathInPackage(const std::string& fileName) {
    std::string& sb = Sb();
    Begin(sb, engine::Device::Instance().packagedDataDir);
    Append(sb, ResRootInPersistentPath);
    Append(sb, fileName);
    return sb;
}

EncryptMode ResConfig::EncryptModeForAB(std::string_view abName) {
    return EncryptModeForAB(abName, GetInstance()->mixBundles);
}

EncryptMode ResConfig::EncryptModeForAB(std::string_view abName, const std::vector<std::string>& mixBundles) {
    if (StringCompareIgnoreCase::StartsWith(abName, HotUpdateAssemblyKey)) return EncryptMode::Mix;
    if (StringCompareIgnoreCase::AreEqual(abName, AOTGenericAssemblyKey)) return EncryptMode::Mix;
    if (std::find(mixBundles.begin(), mixBundles.end(), abName) != mixBundles.end()) return EncryptMode::Mix;
    return EncryptMode::Offset;
}

int ResConfig::OffsetForAB(std::string_view abName) const {
    const auto mixed = static_cast<uint32_t>(StringHash::Of(abName)) ^ static_cast<uint32_t>(passwordHashCode);
    return static_cast<int>(mixed & ScrambleFormat::OffsetMask);
}

uint8_t ResConfig::MixCodeForAB(std::string_view abName) const {
    return StringHash::DerivedByte(abName, passwordHashCode);
}

std::vector<uint8_t> ResConfig::CodeDeV1(std::string_view key, std::span<const uint8_t> src) const {
    return CodePackageV1::Decode(StringHash::DerivedByte(key, passwordHashCode), src);
}

std::vector<uint8_t> ResConfig::CodeEnV1(std::string_view key, std::span<const uint8_t> src) const {
    return CodePackageV1::Encode(StringHash::DerivedByte(key, passwordHashCode), src);
}

std::vector<uint8_t> ResConfig::CodeDeV2(std::string_view, std::span<const uint8_t> src) const {
    return CodePackageV2::Decode(src);
}

std::vector<uint8_t> ResConfig::CodeEnV2(std::string_view, std::span<const uint8_t> src) const {
    return CodePackageV2::Encode(src);
}

void ResConfig::SetReviewModeSource(std::function<bool()> source) { ReviewModeSource() = std::move(source); }

void ResConfig::Reset() {
    DestroyInstance();
    SetReviewModeSource(nullptr);
}

}  // namespace ResModule
