#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ResManager/Launcher/HotUpdate.h"

namespace ResModule {

// Reaches the launcher's private state for the tests.
class HotUpdateTestAccess {
public:
    explicit HotUpdateTestAccess(HotUpdate& launcher) : h(launcher) {}

    bool AlertConfirmed() const { return h.alertConfirmed; }
    bool HasConfirmAction() const { return static_cast<bool>(h.alertConfirmEvent); }
    void SetConfirmAction(std::function<void()> action) { h.alertConfirmEvent = std::move(action); }
    const std::string& DownAddress() const { return h.downAddress; }
    size_t Downloading() const { return h.downloadingInfoDict.size(); }
    size_t Waiting() const { return h.waitList.size(); }
    const ABInfoDict& BundleList() const { return *h.abinfoDict; }
    int64_t TotalSize() const { return h.totalSize; }
    int64_t DoneSize() const { return h.doneFileSize; }

    // The progress display with these counters and one request in flight.
    void ShowProgress(int64_t done, int64_t total, const std::string& name, int32_t size,
                      const engine::WebRequest* request) {
        auto remote = std::make_shared<ABInfoDict>();
        ABInfo info;
        info.size = size;
        remote->Set(name, info);
        h.remoteList_ = remote;
        h.doneFileSize = done;
        h.totalSize = total;
        h.downloadingInfoDict.clear();
        if (request) h.downloadingInfoDict[name] = request;
        h.ShowDownloadProgress();
        h.downloadingInfoDict.clear();
    }
    void ShowMobileDataAlert(int64_t total) {
        h.totalSize = total;
        h.ShowAlert();
    }
    void CompletePreInit() { h.CompletePreInitSDK(); }
    // Runs a task as a download worker on the launcher.
    void RunCountedWorker(engine::Task worker) { h.StartTask(h.CountedWorker(std::move(worker))); }
    int32_t FinishedWorkers() const { return h.downloadCoFinishCnt; }
    // Puts another writer in place of the list's write beside the frames.
    void SetListWriter(HotUpdate::ListWriter writer) { h.listWriter_ = std::move(writer); }

private:
    HotUpdate& h;
};

}  // namespace ResModule
