#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "ResManager/Bundles/ABInfoDict.h"
#include "ResManager/Launcher/LauncherSceneRefs.h"
#include "ResManager/Launcher/LauncherSettings.h"
#include "ResManager/Launcher/LocalBundleFiles.h"
#include "ResManager/Manager/AsyncLoadHandler.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneLoadOperation.h"
#include "engine/core/Task.h"
#include "engine/io/AtomicFile.h"

namespace engine {
class WebRequest;
}

namespace ResModule {

// The behaviour of the launcher scene. It carries the start from the first frame to
// the game's entry scene: publisher SDK pre-initialisation, client configuration,
// the app-version check with its forced-update alert, the local bundle state, the
// remote resource version, the bundle-list synchronisation with its downloads and
// progress, the hot-code bootstrap and the entry scene. It also owns the alert box,
// the state label and the message entry "BridgeReceiveSDK".
//
// The members are spread over HotUpdate.cpp (hooks, state, alerts, message entry),
// HotUpdateFlow.cpp (the start-up task) and HotUpdateSync.cpp (local bundle state,
// synchronisation, downloads, progress). Main thread only.
// The scene references (progress, labels, alert box, bg, tipAnim, slider, ani) come
// from LauncherSceneRefs; every one is expected, a missing one is skipped.
class HotUpdate : public engine::Behaviour, public LauncherSceneRefs {
public:
    enum class State : int32_t {
        Undef = 0,
        ResVerSync = 1,
        ABInfoSync = 2,
        Downloading = 3,
        Complete = 4,
    };

    static constexpr const char* EntryScene = "EntryScene";
    static constexpr const char* MessageEntry = "BridgeReceiveSDK";
    static constexpr int MaxDownloadWorkers = 3;
    // Writes the list's text off the main thread; the future gives the outcome.
    using ListWriter =
        std::function<std::future<engine::AtomicFile::Outcome>(const std::string& path, const ABInfoDict& list)>;

    HotUpdate();
    explicit HotUpdate(const LauncherSceneRefs& refs);
    ~HotUpdate() override;

    // The localized text of a state; "" for Undef and unknown values.
    std::string StateLabel(State state) const;
    // Loads the entry scene through the resource manager.
    void OnHotUpdateCompleted();
    // The entry scene's load once it has been requested (none before), so that the
    // host can tell a start that failed at the last step.
    const std::shared_ptr<AsyncLoadHandler<engine::SceneLoadOperation>>& EntrySceneLoad() const {
        return entrySceneLoad_;
    }
    // True once the start-up stopped at the forced app-update alert.
    bool ForcedUpdateAlertOpened() const { return forcedUpdateAlertOpened_; }
    State CurState() const { return _state; }
    // A new value is stored and shown on the state label; the same value does nothing.
    void CurState(State value);
    // The alert's cancel button: the application quits.
    void OnClickAlertCancel();
    // The alert's confirm button: hides the alert, then runs the confirm action when
    // one is set, else marks the alert confirmed.
    void OnClickAlertConfirm();
    // An operation name and text arguments joined by "##" (or, without any, by "Π"),
    // passed to the channel; argument faults of the channel reach the caller.
    void BridgeReceiveSDK(const std::optional<std::string>& msg);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    friend class HotUpdateTestAccess;  // tests only

    // ---- start-up (HotUpdateFlow.cpp) ----
    void PreInitSDK();
    void CompletePreInitSDK();
    engine::Task ReqClientInfo();
    engine::Task hotUpdate();
    bool CheckAppVersion(const engine::WebRequest& request);
    void OpenDownAlert();
    void CheckDownAddress(const engine::WebRequest& request);
    void ShowUpdateTip();
    std::string GetAppServerVersionPath(const std::string& filename) const;
    std::string GetAppServerPathNoServerId(const std::string& filename) const;
    // Calls the activity's "LogEvent" with "download_patch"; a failure reaches the caller.
    void LogStartDownload();
    void WriteTimingRecord(const std::string& key) const;

    // Shows the alert box with the title and button texts of the device's language.
    void OpenAlert(const std::string& content);

    // ---- local bundle state, synchronisation, downloads (HotUpdateSync.cpp) ----
    // Reads the local version and list, or on a first run seeds them from the package.
    engine::Task LoadLocalState();
    // Fetches the remote list, deletes what left it, downloads what changed.
    engine::Task SyncBundles();
    void ShowAlert();
    engine::Task downloadAction();
    // Runs one worker and counts its end however it ends, logging what it threw.
    engine::Task CountedWorker(engine::Task worker);
    void ShowDownloadProgress();
    // Writes "abinfo.json"; the dirty flag stays set when the write fails.
    void WriteBundleList();
    // The same write in two halves, so that a tick does not wait for the disk: the
    // list's text goes to a writer, and the outcome is taken at a later tick (the
    // dirty flag is set again when the write failed). No-op without a write.
    void StartBundleListWrite();
    void FinishBundleListWrite();
    bool ListWriteRunning() const;
    // Finds the stored bundles not to trust (otherVersions: those whose packaged file
    // is another version than listed); they keep their entries, written with the list,
    // until a download replaces them, so a start cut short finds them again.
    void FindUntrustedBundles(const PackagedBundles::Names& otherVersions);

    bool alertConfirmed = false;
    std::function<void()> alertConfirmEvent;
    std::string downAddress;
    State _state = State::Undef;
    std::deque<std::string> waitList;
    // The requests belong to the workers that wait on them.
    std::map<std::string, const engine::WebRequest*> downloadingInfoDict;
    std::shared_ptr<ABInfoDict> abinfoDict = std::make_shared<ABInfoDict>();
    // 64-bit, so that a list whose sizes add up past 2^31 cannot overflow.
    int64_t doneFileSize = 0;
    int64_t totalSize = 0;
    int32_t downloadCoFinishCnt = 0;
    bool abinfoDictDirty = false;
    // The list write handed off at the last tick; destroying it waits for the write.
    std::future<engine::AtomicFile::Outcome> listWrite_;
    ListWriter listWriter_ = LocalBundleFiles::WriteListInBackground;
    // What the progress text shows, so that it is formatted only when that changes.
    std::optional<std::pair<float, float>> shownProgress_;

    // The remote list that the current synchronisation works from.
    std::shared_ptr<const ABInfoDict> remoteList_;
    int32_t localResVersion_ = 0;
    // The local-state load dropped bundles: they must be fetched even when the
    // versions are equal.
    std::set<std::string, std::less<>> untrusted_;
    // The downloads ended with bundles still to fetch.
    bool downloadsLeft_ = false;
    bool preInitCompleted_ = false;
    std::shared_ptr<AsyncLoadHandler<engine::SceneLoadOperation>> entrySceneLoad_;
    bool forcedUpdateAlertOpened_ = false;
    LauncherSettings settings_ = LauncherSettings::FromDevice();
};

}  // namespace ResModule
