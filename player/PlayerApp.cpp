/*
 * Carries one run from options to exit code. Run checks the scene name and resolves the paths,
 * then sets up the view, work folder, log, device and content server in an order that later steps
 * rely on. A step that cannot go on throws PlayerStartError, which Run turns into ExitCannotStart.
 * Play then steps the engine frame by frame, lets a RunMonitor judge the state after each, and
 * derives the exit code from the scene reached, who quit and what faults turned up. The destructor
 * takes the log sinks down on either way out.
 */
#include "player/PlayerApp.h"

#include <atomic>
#include <csignal>
#include <utility>
#include <vector>

#include "BranchSdkExtern/ChannelSettings.h"
#include "ResManager/Config/ResConfig.h"
#include "ResManager/Launcher/HotUpdate.h"
#include "ResManager/Launcher/LauncherScene.h"
#include "engine/android/sim/AndroidNoticeClass.h"
#include "engine/android/sim/AppActivityClass.h"
#include "engine/android/sim/PublisherNativeSdk.h"
#include "engine/bundle/Bundle.h"
#include "engine/core/Log.h"
#include "engine/core/Player.h"
#include "engine/core/SceneCatalog.h"
#include "engine/platform/Device.h"
#include "player/ContentServer.h"
#include "player/DemoContent.h"
#include "player/DeviceProfileFile.h"
#include "player/FoldingLogSink.h"
#include "player/RunMonitor.h"
#include "player/WorkFolder.h"
#include "player/PlayerScenes.h"
#include "player/PlayerStartError.h"
#include "player/RemoteAddress.h"
#include "player/StreamLogSink.h"
#include "player/view/PlayerView.h"

namespace gameplayer {

namespace fs = std::filesystem;
using engine::Log;

namespace {

// Atomic because a signal can arrive at any moment, also on another thread than the one that runs
// Play.
std::atomic<bool> g_interrupted{false};

// A signal handler may do very little, so it only sets the flag; Play reads it between frames and
// ends the run in the normal way.
extern "C" void OnInterrupt(int) { g_interrupted = true; }

}  // namespace

// Nothing is opened or started here. Both streams are held by reference and must outlive the app.
PlayerApp::PlayerApp(PlayerOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err), clock_(std::make_shared<engine::RealClock>()) {}

PlayerApp::~PlayerApp() {
    // The server goes first, while both sinks are still in place, since it logs from its own
    // thread.
    server_.reset();
    if (sink_) {
        sink_->Flush();  // a count or lines still held back
        // Taken out of the log before the members are destroyed: this sink prints to the view's
        // stream, which must still exist.
        Log::RemoveSink(sink_);
    }
    if (fileSink_) Log::RemoveSink(fileSink_);
}

int PlayerApp::Run() {
    try {
        if (!options_.scene.empty() && !PlayerScenes::Has(options_.scene))
            throw PlayerStartError("no scene named " + options_.scene + " (see --scenes)");
        const Paths paths = ResolvePaths();
        // The view has to exist before OpenLog, whose terminal sink writes to view_->LogOut().
        view_ = std::make_unique<PlayerView>(PlayerView::ModeFor(out_, options_.view), options_.script, out_);
        // Emptying comes before anything of this run is put into the folder; done later, it would
        // delete that too.
        if (options_.fresh) EmptyWorkFolder(paths);
        if (std::string error; !WorkFolder::Prepare(paths.work, error)) throw PlayerStartError(error);
        OpenLog();
        Log::Info("player: work folder " + paths.work.string() + (options_.fresh ? " (emptied)" : ""));
        PrepareDevice(paths);
        // Comes last because it changes settings whose file PrepareDevice has checked. Without a
        // server tree, remoteUrl stays as the settings give it.
        if (!paths.server.empty()) ServeContent(paths.server);
    } catch (const PlayerStartError& e) {
        err_ << "player: " << e.what() << "\n";
        return ExitCannotStart;
    }
    return Play();
}

// Single options win over the content folder: with content "c" and --package "p", the server tree
// is c/server and the package is p. With neither content nor --server, the server path stays empty
// and nothing is served.
PlayerApp::Paths PlayerApp::ResolvePaths() const {
    Paths paths;
    fs::path content = options_.content;
    if (options_.demo) {
        const auto demoContent = DemoContent::ContentDir();
        if (!demoContent) throw PlayerStartError("this build has no demo content");
        content = *demoContent;
        if (!fs::is_directory(content)) throw PlayerStartError("the demo content " + content.string() + " is not built");
    }
    paths.profile = options_.profile;
    if (paths.profile.empty() && options_.demo) paths.profile = DemoContent::ProfilePath().value_or("");
    if (paths.profile.empty()) throw PlayerStartError("give a device profile (--profile) or --demo");
    paths.server = options_.server.empty() && !content.empty() ? content / "server" : fs::path(options_.server);
    paths.package = options_.package.empty() && !content.empty() ? content / "package" : fs::path(options_.package);
    // The default work folder is derived from the content folder, else from the package, else from
    // the server tree.
    const fs::path named = !content.empty() ? content : !paths.package.empty() ? paths.package : paths.server;
    paths.work = options_.workDir.empty() ? WorkFolder::DefaultFor(named, options_.demo) : fs::path(options_.workDir);
    paths.work = fs::absolute(paths.work);
    // An empty path means not given and is passed over. This also catches a --content folder that
    // lacks one of its two trees.
    for (const auto* tree : {&paths.server, &paths.package})
        if (!tree->empty() && !fs::is_directory(*tree))
            throw PlayerStartError("the content folder " + tree->string() + " does not exist");
    return paths;
}

// Checks every input before deleting anything, so a refusal leaves the folder as it was.
void PlayerApp::EmptyWorkFolder(const Paths& paths) const {
    for (const auto* input : {&paths.profile, &paths.server, &paths.package})
        if (!input->empty() && WorkFolder::Holds(paths.work, *input))
            throw PlayerStartError("--fresh would empty the work folder " + paths.work.string() + ", which holds " +
                                   input->string());
    std::string error;
    if (!WorkFolder::Empty(paths.work, error)) throw PlayerStartError(error);
}

void PlayerApp::OpenLog() {
    sink_ = std::make_shared<FoldingLogSink>(view_->LogOut(), clock_);
    if (!options_.logFile.empty()) {
        // A log left by an earlier run is overwritten, not continued.
        logFile_.open(options_.logFile, std::ios::binary | std::ios::trunc);
        if (!logFile_) throw PlayerStartError("cannot write the log file " + options_.logFile);
        fileSink_ = std::make_shared<StreamLogSink>(logFile_);
        Log::AddSink(fileSink_);
    }
    Log::AddSink(sink_);
}

void PlayerApp::PrepareDevice(const Paths& paths) {
    auto profile = DeviceProfileFile::Read(paths.profile, paths.work);
    // Has to be set before LoadProfile takes the profile in, so that --package wins over the
    // profile's own entry.
    if (!paths.package.empty()) profile["packagedDataDir"] = fs::absolute(paths.package).string();
    engine::Device::LoadProfile(profile);
    auto& device = engine::Device::Instance();
    std::error_code error;
    // A folder kept from an earlier run is no error here; create_directories sets the code only
    // when it fails.
    fs::create_directories(device.persistentDataDir, error);
    if (error)
        throw PlayerStartError("cannot make the persistent data folder " + device.persistentDataDir + ": " +
                               error.message());
    // Checked now so that missing packaged data ends as a start error in words, before
    // ServeContent asks for the settings.
    if (!fs::is_regular_file(ResModule::ResConfig::SettingsFilePath()))
        throw PlayerStartError("no settings file " + ResModule::ResConfig::SettingsFilePath() +
                               " in the packaged data: give --demo, --content or --package");
    Log::Info("player: device profile " + paths.profile.string() + ", persistent data " + device.persistentDataDir +
              ", packaged data " + device.packagedDataDir);

    engine::PublisherNativeSdk::Install();
    engine::AndroidNoticeClass::Install();
    engine::AppActivityClass::InstallFromProfile(BranchSdkExtern::ChannelSettings::FromDevice().activityClassName);
}

// Swaps the origin of the remote base address and keeps its path: one ending in "/game" after the
// host still ends in "/game". Settings without a remoteUrl give an empty path, so the address is
// then the server's origin alone.
void PlayerApp::ServeContent(const fs::path& serverTree) {
    auto settings = ResModule::ResConfig::GetInstance();
    const std::string remotePath = RemoteAddress::PathOf(settings->remoteUrl.value_or(""));
    server_ = std::make_unique<ContentServer>(serverTree, remotePath);
    settings->remoteUrl = server_->Origin() + remotePath;
    Log::Info("player: serving " + serverTree.string() + " at " + *settings->remoteUrl);
}

int PlayerApp::Play() {
    // Cleared before the handlers are set, so that a signal arriving from then on is not lost.
    g_interrupted = false;
    const auto previousInt = std::signal(SIGINT, OnInterrupt);
    const auto previousTerm = std::signal(SIGTERM, OnInterrupt);
    bool entered = false;
    std::string active, reason, closing;
    std::vector<std::string> codeFaults;
    // Without --scene the launcher is opened and HotUpdate::EntryScene is the goal; with it both
    // are the same scene, so the run counts as entered once that scene is active.
    const std::string first = options_.scene.empty() ? ResModule::LauncherScene::SceneName : options_.scene;
    const std::string goal = options_.scene.empty() ? ResModule::HotUpdate::EntryScene : options_.scene;
    {
        // Declared before the player and so destroyed after it: the monitor's sinks and request
        // observer stay in place while the player is torn down.
        RunMonitor monitor(options_.timeoutSeconds, options_.verbose);
        engine::Player player(clock_, options_.fps);
        auto& scenes = player.Scenes();
        // Needs the player above, since Register fills the current player's catalog.
        PlayerScenes::Register();
        scenes.LoadSceneAsync(first);
        for (;;) {
            if (player.QuitRequested()) {
                reason = view_->UserQuit() ? "the user quit" : "the app quit";
                break;
            }
            if (g_interrupted) {
                reason = "interrupted";
                break;
            }
            if (options_.frames > 0 && player.FrameCount() >= options_.frames) {
                reason = "frame limit reached";
                break;
            }
            player.Run(1);
            if (scenes.ActiveSceneName() != active) {
                active = scenes.ActiveSceneName();
                Log::Info("player: scene " + active);
                // Stays true once the goal was active, even if another scene follows.
                entered = entered || active == goal;
            }
            sink_->Tick();
            view_->Frame();
            // Asked last, when active and entered already tell of this frame.
            if (auto end = monitor.AfterFrame(player.RealTime(), active, entered, view_->PendingStep())) {
                reason = end->reason;
                closing = end->line;
                break;
            }
        }
        view_->Finish();
        Log::Info("player: stopped after " + std::to_string(player.FrameCount()) + " frames in scene " + active +
                  " (" + reason + ")");
        codeFaults = monitor.CodeFaults();
    }
    engine::Bundle::UnloadAll(true);
    std::signal(SIGINT, previousInt);
    std::signal(SIGTERM, previousTerm);
    // The monitor and its sinks are gone by now, so these lines are not collected a second time.
    for (const auto& fault : codeFaults) Log::Error(fault);
    // A game without all its code, or a script step never performed, is no good run,
    // whatever scene it reached.
    const bool faulted = !codeFaults.empty() || !view_->ScriptDone();
    // A quit before the goal gives 3, but 1 if a script step is still undone; a quit after the
    // goal without faults gives 0.
    if (!entered && view_->UserQuit() && !faulted) return ExitUserQuit;
    if (!entered) {
        // The monitor's closing line says more, so the general one serves only for a quit, an
        // interrupt or the frame limit.
        Log::Error(closing.empty() ? "player: the game's entry scene was not reached" : closing);
        return ExitEndedBeforeGame;
    }
    if (!closing.empty()) Log::Info(closing);
    return faulted ? ExitEndedBeforeGame : ExitEnteredGame;
}

}  // namespace gameplayer
