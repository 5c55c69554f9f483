#include "player/PlayerCli.h"

#include <CLI/CLI.hpp>

#include "player/PlayerApp.h"
#include "player/PlayerOptions.h"
#include "player/PlayerScenes.h"
#include "player/view/ScriptOptions.h"

namespace gameplayer {

int PlayerCli::Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app{"Plays the launcher scene the way a phone would: the device profile sets up the simulated phone, "
                 "the content's server tree is served on 127.0.0.1, and the run ends in the game's entry scene."};
    PlayerOptions options;
    app.add_flag("--demo", options.demo, "run the built-in demo content (and its profile unless --profile is given)");
    app.add_option("--profile", options.profile, "device profile (JSON)")->check(CLI::ExistingFile);
    auto* content = app.add_option("--content", options.content,
                                   "folder with the packer's \"server\" and \"package\" trees")
                        ->check(CLI::ExistingDirectory);
    app.add_option("--server", options.server, "server tree to serve on 127.0.0.1")->check(CLI::ExistingDirectory);
    app.add_option("--package", options.package, "packaged data directory")->check(CLI::ExistingDirectory);
    app.add_option("--work", options.workDir,
                   "folder of the profile's relative paths, kept between runs (default: one folder per content "
                   "under the temporary directory, named after the content's folder; the first log line names it)");
    app.add_flag("--fresh", options.fresh, "empty the work folder before the run, as on a new phone");
    app.add_option("--timeout", options.timeoutSeconds,
                   "end a run that has not reached the entry scene after SECONDS with exit code 1, naming the last "
                   "failure")
        ->type_name("SECONDS")
        ->check(CLI::PositiveNumber);
    app.add_flag("--verbose", options.verbose, "log one line per HTTP request: address, status, bytes, time");
    app.add_option("--frames", options.frames, "stop after this many frames (0: no limit)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--fps", options.fps, "frames per second (0: as fast as possible)")->check(CLI::NonNegativeNumber);
    app.add_option("--log-file", options.logFile, "also write the log to this file");
    app.get_option("--demo")->excludes(content);
    app.add_option("--scene", options.scene, "open this scene instead of the launcher scene (see --scenes)");
    app.add_flag("--scenes", options.listScenes, "list the scenes that --scene can open, and exit");
    bool noView = false;
    app.add_flag("--no-view", noView,
                 "no screen drawn in place on a terminal: one log line per change of the screen instead");
    ScriptOptions script(app);
    app.footer("Exit codes: 0 the run reached the game's entry scene (with --scene: that scene), 1 it ended "
               "before, 2 it could not start, 3 the user quit (a tap made the app quit first).");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version end well; a mistake ends as a run that could not start.
        const int code = app.exit(e, out, err);
        return code == 0 ? 0 : PlayerApp::ExitCannotStart;
    }
    if (options.listScenes) {
        PlayerScenes::List(out);
        return 0;
    }
    options.view = !noView;
    options.script = script.Steps(app);
    return PlayerApp(options, out, err).Run();
}

}  // namespace gameplayer
