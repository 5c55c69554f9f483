#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>

#include "player/PlayerOptions.h"

namespace gameplayer {

class ContentServer;
class PlayerView;
class StreamLogSink;

// One run of the player: sets up the simulated phone from the device profile, serves
// the content's server tree on 127.0.0.1 and points the settings' remote base
// address at it, opens the launcher scene (or another one) and runs frames, with the
// view after each, until the app quits, the frame limit is reached or the process is
// interrupted.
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

    // ExitEnteredGame when the run reached the game's entry scene.
    int Run();

private:
    struct Paths {
        std::filesystem::path profile, server, package, work;
    };

    Paths ResolvePaths() const;
    void OpenLog();
    void PrepareDevice(const Paths& paths);
    void ServeContent(const std::filesystem::path& serverTree);
    int Play();

    PlayerOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    std::ofstream logFile_;
    std::unique_ptr<PlayerView> view_;
    std::shared_ptr<StreamLogSink> sink_;
    std::unique_ptr<ContentServer> server_;
};

}  // namespace gameplayer
