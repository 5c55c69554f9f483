#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>

#include "engine/core/RealClock.h"
#include "player/PlayerOptions.h"

namespace gameplayer {

class ContentServer;
class FoldingLogSink;
class PlayerView;
class StreamLogSink;

// One run of the player: sets up the simulated phone from the device profile, serves
// the content's server tree on 127.0.0.1 and points the settings' remote base
// address at it, opens the launcher scene (or another one) and runs frames, with the
// view after each, until the app quits, the frame limit is reached, the process is
// interrupted, the time-out passes, or the run cannot go on (its entry scene failed
// to load; see RunMonitor).
class PlayerApp {
public:
    static constexpr int ExitEnteredGame = 0;
    static constexpr int ExitEndedBeforeGame = 1;
    static constexpr int ExitCannotStart = 2;
    static constexpr int ExitUserQuit = 3;

    PlayerApp(PlayerOptions options, std::ostream& out, std::ostream& err);
    ~PlayerApp();
    PlayerApp(const PlayerApp&) = delete;
    PlayerApp& operator=(const PlayerApp&) = delete;

    // ExitEnteredGame when the run reached the game's entry scene (or its --scene)
    // with all of the game's code loaded and every scripted step performed.
    int Run();

private:
    struct Paths {
        std::filesystem::path profile, server, package, work;
    };

    Paths ResolvePaths() const;
    // Empties the work folder (--fresh); refuses when it holds an input of the run.
    void EmptyWorkFolder(const Paths& paths) const;
    void OpenLog();
    void PrepareDevice(const Paths& paths);
    void ServeContent(const std::filesystem::path& serverTree);
    int Play();

    PlayerOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    std::ofstream logFile_;
    std::shared_ptr<engine::RealClock> clock_;
    std::unique_ptr<PlayerView> view_;
    std::shared_ptr<FoldingLogSink> sink_;  // the terminal: repeats folded
    std::shared_ptr<StreamLogSink> fileSink_;  // the log file: every line
    std::unique_ptr<ContentServer> server_;
};

}  // namespace gameplayer
