// HotUpdate: the local bundle state, the bundle-list synchronisation with its
// download workers, the mobile-data confirmation and the download progress.

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "ResManager/Bundles/ABInfoJson.h"
#include "ResManager/Config/ResConfig.h"
#include "ResManager/Launcher/FileAddress.h"
#include "ResManager/Launcher/HotUpdate.h"
#include "ResManager/Launcher/LauncherFormat.h"
#include "ResManager/Launcher/LocalBundleFiles.h"
#include "ResManager/Launcher/UnfinishedSync.h"
#include "ResManager/Server/LocalFileName.h"
#include "ResManager/Server/SendGet.h"
#include "ResManager/Server/Server.h"
#include "engine/core/CatchAndLog.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/SceneObject.h"
#include "engine/http/WebRequest.h"
#include "engine/io/StagingFolder.h"
#include "engine/json/ParseError.h"
#include "engine/platform/Device.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace ResModule {

namespace {

constexpr const char* FirstRunKey = "IsFirstInstallAndRun";

// A list entry's size as the totals count it: a negative size (a broken list) as 0,
// so that it cannot cancel out the sizes of other bundles.
int64_t CountedSize(const ABInfo& info) { return std::max<int64_t>(0, info.size); }

void LogUnsafeName(std::string_view name, const char* what) {
    engine::Log::Error("HotUpdate: the bundle name \"" + std::string(name) + "\" leaves the res folder; " + what);
}

}  // namespace

engine::Task HotUpdate::LoadLocalState() {
    // Nothing is staged yet in this run: whatever the folder holds, a killed run left.
    if (const int left = engine::StagingFolder::RemoveLeftovers(); left > 0)
        engine::Log::Info("HotUpdate: removed " + std::to_string(left) + " staged files of an interrupted run");
    const std::string versionPath = LocalBundleFiles::VersionPath();
    const std::string listPath = LocalBundleFiles::ListPath();
    engine::Preferences::SetInt(FirstRunKey, 0);

    if (LocalBundleFiles::Exists(versionPath) && LocalBundleFiles::Exists(listPath)) {
        const auto version = LocalBundleFiles::ReadVersion(versionPath);
        if (!version)
            engine::Log::Warning("HotUpdate: the local resource version is not a decimal integer; it counts as 0");
        localResVersion_ = version.value_or(0);
        WriteTimingRecord("GameEnterStep1");
        if (auto list = LocalBundleFiles::ReadList(listPath)) {
            abinfoDict = std::move(list);
            WriteTimingRecord("GameEnterStep2");
            // An entry names another version than the packaged file only once a download
            // replaced it, and a download leaves its stored copy; so the package's own list
            // is read only when a copy may have gone since (a synchronisation cut short, a
            // stored copy deleted as damaged).
            FindUntrustedBundles(UnfinishedSync::Found() ? PackagedBundles::OtherVersions(*abinfoDict)
                                                         : PackagedBundles::Names{});
            co_return;
        }
        // A list that cannot be read is lost like a missing one: seed it again.
        engine::Log::Warning("HotUpdate: the local bundle list cannot be read; it is seeded again from the package");
    }

    engine::Preferences::SetInt(FirstRunKey, 1);
    localResVersion_ = 0;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(listPath).parent_path(), ec);

    std::shared_ptr<ABInfoDict> packaged;
    {
        auto request = SendGet(FileAddress::For(ResConfig::GetPathInPackage(ResConfig::ABInfoFile)));
        co_await request;
        if (request->Succeeded()) {
            try {
                packaged = ABInfoJson::Read(request->Text());
            } catch (const engine::json::ParseError& e) {
                engine::Log::Warning(std::string("HotUpdate: the packaged bundle list cannot be read: ") + e.what());
            }
        }
    }
    WriteTimingRecord("GameEnterStep1");

    if (packaged) {
        // Mix bundles are read through a file stream, which needs a plain file of
        // their own; the others are opened in the package.
        for (const std::string& name : packaged->Names()) {
            if (ResConfig::EncryptModeForAB(name) != EncryptMode::Mix) continue;
            if (!LocalFileName::StaysInFolder(name)) {
                LogUnsafeName(name, "it is not copied");
                continue;
            }
            auto copy = engine::WebRequest::GetToFile(FileAddress::For(ResConfig::GetPathInPackage(name)),
                                                      ResConfig::GetPathInPersistentData(name));
            copy->Send();
            co_await copy;
            // The loader falls back to the packaged file, so the entry stays.
            if (!copy->Succeeded())
                engine::Log::Warning("HotUpdate: the packaged bundle " + name + " was not copied: " + copy->Error());
        }
        abinfoDict = std::move(packaged);
    } else {
        abinfoDict = std::make_shared<ABInfoDict>();
    }

    WriteTimingRecord("GameEnterStep2");
    // Seeded from the package's own list: no entry names another version than its file.
    FindUntrustedBundles({});
    WriteBundleList();
    // The version goes with the list it belongs to.
    if (!abinfoDictDirty) LocalBundleFiles::WriteVersion(versionPath, localResVersion_);
}

void HotUpdate::FindUntrustedBundles(const PackagedBundles::Names& otherVersions) {
    const auto untrusted = LocalBundleFiles::Untrusted(*abinfoDict, otherVersions);
    untrusted_ = {untrusted.begin(), untrusted.end()};
    if (!untrusted_.empty())
        engine::Log::Warning("HotUpdate: " + std::to_string(untrusted_.size()) +
                             " stored bundles are missing or of another size than listed; they are fetched again");
}

engine::Task HotUpdate::SyncBundles() {
    CurState(State::ABInfoSync);
    co_await Server::GetResABInfo();
    remoteList_ = Server::ABInfoDict ? Server::ABInfoDict : std::make_shared<ABInfoDict>();
    // Before the list is first rewritten: the next start must know that it may mix releases.
    UnfinishedSync::Begin();

    // Bundles that left the list: only those with a persistent file go; a bundle
    // that only the package holds keeps its entry, unless it is not to be trusted.
    std::vector<std::string> deleted;
    abinfoDict->ForEach([&](std::string_view name, const ABInfo&) {
        if (remoteList_->Contains(name) || !LocalFileName::StaysInFolder(name)) return;
        const std::string path = ResConfig::GetPathInPersistentData(std::string(name));
        if (!LocalBundleFiles::Exists(path)) {
            // An entry not to trust goes with its bundle, whoever holds the file.
            if (untrusted_.contains(name)) deleted.emplace_back(name);
            return;
        }
        std::error_code ec;
        if (std::filesystem::remove(path, ec)) {
            deleted.emplace_back(name);
        } else {
            engine::Log::Error("HotUpdate: cannot delete " + path + ": " + ec.message());
        }
    });
    for (const auto& name : deleted) abinfoDict->Remove(name);
    WriteBundleList();

    remoteList_->ForEach([&](std::string_view name, const ABInfo& remote) {
        const ABInfo* local = abinfoDict->Find(name);
        if (local && local->Equals(remote) && !untrusted_.contains(name)) return;
        if (!LocalFileName::StaysInFolder(name)) {
            LogUnsafeName(name, "it is not downloaded");
            return;
        }
        waitList.emplace_back(name);
        totalSize += CountedSize(remote);
    });
    // Decided by the queue, not by the sizes: an entry listed with no size (0) or a
    // negative one still names a bundle to fetch.
    if (waitList.empty()) {
        // The caller writes the version next: the list that goes with it must be on disk.
        while (abinfoDictDirty) {
            co_await engine::RealSeconds{1};
            WriteBundleList();
        }
        co_return;
    }

    if (engine::Device::Instance().reachability == engine::NetworkReachability::MobileData) {
        ShowAlert();
        while (!alertConfirmed) co_await engine::NextFrame();
    }

    // An analytics event must not hold up the update.
    engine::CatchAndLog([this] { LogStartDownload(); }, "HotUpdate: LogEvent download_patch");

    const int workers = static_cast<int>(std::min<size_t>(waitList.size(), MaxDownloadWorkers));
    CurState(State::Downloading);
    for (int i = 0; i < workers; ++i) StartTask(CountedWorker(downloadAction()));

    // Real time, so that a slowed game clock does not hold the writes back. A failed
    // write is tried again at the next tick, and the update ends only with the list
    // on disk, since the caller writes the new version next.
    // While transfers run, a tick hands the list to a writer and takes the outcome at
    // a later tick, once the write has ended (a flush behind the downloads' flushes
    // takes long). The tick at which the workers are done waits for a write still
    // running and writes what came since, so that it can end there.
    for (;;) {
        co_await engine::RealSeconds{1};
        if (downloadCoFinishCnt == workers) {
            FinishBundleListWrite();
            if (abinfoDictDirty) WriteBundleList();
            if (!abinfoDictDirty) break;
            continue;
        }
        if (!ListWriteRunning()) {
            FinishBundleListWrite();
            if (abinfoDictDirty) StartBundleListWrite();
        }
    }
    // Only a worker that failed leaves bundles behind.
    downloadsLeft_ = !waitList.empty();
    if (downloadsLeft_)
        engine::Log::Error("HotUpdate: " + std::to_string(waitList.size()) +
                           " bundles were not downloaded; the resource version is not recorded");
}

engine::Task HotUpdate::CountedWorker(engine::Task worker) {
    try {
        co_await std::move(worker);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("HotUpdate: a download worker failed: ") + e.what());
    } catch (...) {
        engine::Log::Error("HotUpdate: a download worker failed");
    }
    ++downloadCoFinishCnt;
}

engine::Task HotUpdate::downloadAction() {
    // CountedWorker counts the end.
    while (!waitList.empty()) {
        const std::string name = waitList.front();
        waitList.pop_front();
        try {
            auto request = Server::GetDownloadFileReq(name);
            // A body of another size than listed is not the bundle (a size below 1 names none).
            const int32_t listedSize = remoteList_->Find(name)->size;
            request->ExpectLength(listedSize);
            request->Send();
            downloadingInfoDict[name] = request.get();
            co_await request;
            downloadingInfoDict.erase(name);
            if (Server::CheckResult(*request)) {
                const ABInfo* remote = remoteList_->Find(name);
                abinfoDict->Set(name, *remote);
                abinfoDictDirty = true;
                doneFileSize += CountedSize(*remote);
            } else {
                if (const auto length = request->UnexpectedLength()) {
                    // A body stopped as it grew past the size has no length of its own:
                    // named by the size it passed, so that its repeats fold.
                    const bool stoppedGrowing = *length > static_cast<uint64_t>(listedSize) &&
                                                request->AnnouncedLength() != static_cast<int64_t>(*length);
                    engine::Log::Error("HotUpdate: the bundle " + name + " came with " +
                                       (stoppedGrowing ? "more than " + std::to_string(listedSize)
                                                       : std::to_string(*length)) +
                                       " bytes where the list names " + std::to_string(listedSize) +
                                       "; it is fetched again");
                }
                waitList.push_back(name);
            }
        } catch (...) {
            // The bundle stays to do, for another worker or the next start.
            downloadingInfoDict.erase(name);
            waitList.push_back(name);
            throw;
        }
    }
}

void HotUpdate::ShowAlert() {
    const auto config = ResConfig::GetInstance();
    OpenAlert(LauncherFormat::FormatArg0(config->GetTextByCurLan(config->alert_content).value_or(""),
                                         LauncherFormat::MegaBytes(double(totalSize))));
}

void HotUpdate::ShowDownloadProgress() {
    // Single precision, as the bar has always been worked out.
    float x = static_cast<float>(doneFileSize);
    for (const auto& [name, request] : downloadingInfoDict) {
        const ABInfo* info = remoteList_ ? remoteList_->Find(name) : nullptr;
        if (info) x += request->DownloadProgress() * static_cast<float>(CountedSize(*info));
    }
    const float total = static_cast<float>(totalSize);
    // Entries of no size count as 0 bytes: a total of 0 leaves the bar at its start.
    if (auto* bar = progress.Get()) bar->SetValue(total > 0 ? x / total : 0.0f);
    if (shownProgress_ == std::pair(x, total)) return;
    shownProgress_ = std::pair(x, total);
    if (auto* label = progressLabel.Get())
        label->SetValue(LauncherFormat::MegaBytes(x) + "/" + LauncherFormat::MegaBytes(total));
}

void HotUpdate::WriteBundleList() {
    FinishBundleListWrite();  // an older list must not land after this one
    // The write logs its own failure; the flag keeps the list to be written.
    abinfoDictDirty = !LocalBundleFiles::WriteList(LocalBundleFiles::ListPath(), *abinfoDict);
}

void HotUpdate::StartBundleListWrite() {
    listWrite_ = listWriter_(LocalBundleFiles::ListPath(), *abinfoDict);
    abinfoDictDirty = false;
}

bool HotUpdate::ListWriteRunning() const {
    return listWrite_.valid() && listWrite_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void HotUpdate::FinishBundleListWrite() {
    if (!listWrite_.valid()) return;
    // Entries that arrived meanwhile have set the flag already.
    if (!LocalBundleFiles::Written(LocalBundleFiles::ListPath(), listWrite_)) abinfoDictDirty = true;
}

}  // namespace ResModule
