#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ResManager/Config/Channel.h"
#include "ResManager/Config/CodeEnType.h"
#include "ResManager/Config/EncryptMode.h"
#include "ResManager/Config/HotUpdateLanConfig.h"
#include "engine/json/Fields.h"
#include "engine/json/Text.h"

namespace ResModule {

// The settings of the resource system, packed with the app as the settings file
// "ResConfig" (<packaged data>/ResConfig.json) and loaded once per process. Around
// its values it builds every remote address and local path of the resource system
// and derives the parameters of the stored bundle and code-package forms.
//
// Main thread only: the five path builders share one buffer.
class ResConfig {
public:
    static constexpr const char* AssetName = "ResConfig";
    static constexpr const char* SettingsFileName = "ResConfig.json";

    static constexpr const char* ResVersionFile_White = "resVer_white.txt";
    static constexpr const char* ABInfoFile_White = "abinfo_white.json";
    static constexpr const char* ResVersionFile = "resVer.txt";
    static constexpr const char* ABInfoFile = "abinfo.json";
    static constexpr const char* HotUpdateAssemblyKey = "HotUpdateAssembly";
    static constexpr const char* AOTGenericAssemblyKey = "AOTGenericAssembly";
    static constexpr const char* ResManagerRootDir = "ResManager";
    static constexpr const char* ResRootInPersistentPath = "res";
    static constexpr const char* StreamingAssetsPath = "StreamingAssets";
    static constexpr const char* AuditPath = "Audit";
    static constexpr const char* OnlinePath = "Online";
    static constexpr char DirectorySeparator = '/';

    engine::json::Text remoteUrl;          // no separator at its end
    std::vector<std::string> mixBundles;   // further bundles stored in the mix form
private:
    engine::json::Text password;           // only its hash is used; never logged
public:
    CodeEnType codeEnType = CodeEnType::V1;
    std::vector<std::string> assemblyLoadOrder;  // per code-package bundle: package names joined by ","
    ::Channel Channel = ::Channel::Dev;
    engine::json::Text curLanStoreKey;     // preference key of the chosen language code
    engine::json::Text version;            // the app version, "1.2.0"
    HotUpdateLanConfig state_resversync;
    HotUpdateLanConfig state_downloadcal;
    HotUpdateLanConfig state_downloading;
    HotUpdateLanConfig state_complete;
    HotUpdateLanConfig alert_title;
    HotUpdateLanConfig alert_content;      // {0} is the download size
    HotUpdateLanConfig alert_cancel;
    HotUpdateLanConfig alert_confirm;
    HotUpdateLanConfig alert_versionContent;
    int32_t serverId = 0;

    ENGINE_JSON_FIELDS(ResConfig, remoteUrl, mixBundles, password, codeEnType, assemblyLoadOrder, Channel,
                       curLanStoreKey, version, state_resversync, state_downloadcal, state_downloading,
                       state_complete, alert_title, alert_content, alert_cancel, alert_confirm,
                       alert_versionContent, serverId)

    // The loaded settings: read from the settings file on the first call (or after
    // DestroyInstance), with the password hash set right after. A file that cannot
    // be read is logged and gives the type's defaults.
    static std::shared_ptr<ResConfig> GetInstance();
    // Drops the loaded settings, as when the engine destroys the asset.
    static void DestroyInstance();
    // <packaged data>/ResConfig.json.
    static std::string SettingsFilePath();

    // For building settings (the packer, tests): sets the password and its hash.
    void SetPassword(std::string value);

    // The current language code, worked out once for this object.
    int GetCurLanguage();
    // The text of the current language and channel; an empty text stays empty.
    engine::json::Text GetTextByCurLan(const HotUpdateLanConfig& config);

    // The folder of the running platform, looked up at each call.
    static std::string ApplicationPlatform();
    static std::string ABEntryName();        // "<platform>.abmf": the dependency manifest bundle
    static std::string ABEntryName_White();  // "<platform>_white.abmf"

    // Whether the client configuration address of a channel holds the platform
    // folder: channel codes 11 and above 13.
    static bool ClientJsonHasPlatformFolder(::Channel channel);

    // Remote addresses, read from the loaded settings.
    std::string GetClientJsonPath();
    std::string GetResVersionPath(bool abWhite);
    std::string GetDownloadFilePath(const std::string& fileName);
    // Local paths in the "res" folder of the persistent and the packaged data.
    static std::string GetPathInPersistentData(const std::string& fileName);
    static std::string GetPathInPackage(const std::string& fileName);

    // Stored forms (the manifest bundle, which is plain, is recognised by the
    // loader before it asks).
    static EncryptMode EncryptModeForAB(std::string_view abName);
    static EncryptMode EncryptModeForAB(std::string_view abName, const std::vector<std::string>& mixBundles);
    int OffsetForAB(std::string_view abName) const;
    uint8_t MixCodeForAB(std::string_view abName) const;
    std::vector<uint8_t> CodeDeV1(std::string_view key, std::span<const uint8_t> src) const;
    std::vector<uint8_t> CodeEnV1(std::string_view key, std::span<const uint8_t> src) const;
    std::vector<uint8_t> CodeDeV2(std::string_view key, std::span<const uint8_t> src) const;
    std::vector<uint8_t> CodeEnV2(std::string_view key, std::span<const uint8_t> src) const;

    // Where the review flag of the client configuration comes from; the resource
    // manager installs it. Until then: not in review. The resource version of the
    // addresses is Server::ResVersion.
    static void SetReviewModeSource(std::function<bool()> source);
    // Back to the state of a new process: no settings loaded, no review-mode source.
    static void Reset();

private:
    std::string ResourceTreePrefix();

    std::optional<int> CurLan;
    int32_t passwordHashCode = 0;
};

}  // namespace ResModule
