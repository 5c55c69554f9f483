/*
 * Turns the command line into PlayerOptions and runs a PlayerApp with them. CLI11 writes most
 * options straight into the struct while parsing; the three numbers arrive as texts and go through
 * ReadNumbers, and the script steps are collected from the parsed app afterwards. Mistakes found
 * by CLI11 and by ReadNumbers leave through the same catch.
 */
#include "player/PlayerCli.h"

#include <CLI/CLI.hpp>

#include "player/OptionNumber.h"
#include "player/PlayerApp.h"
#include "player/PlayerOptions.h"
#include "player/PlayerScenes.h"
#include "player/view/ScriptOptions.h"

namespace gameplayer {

namespace {

// Must run after the parse. An option that was not given keeps the default of PlayerOptions, such
// as 60 for fps; one that is given but refused throws a CLI::ValidationError, which Run catches as
// a ParseError.
void ReadNumbers(const CLI::App& app, const std::string& timeout, const std::string& frames, const std::string& fps,
                 PlayerOptions& options) {
    if (app.count("--timeout")) {
        const auto seconds = OptionNumber::Finite(timeout);
        // Zero is refused here although timeoutSeconds uses 0 for no time-out: that is had by
        // leaving the option out.
        if (!seconds || *seconds <= 0) throw CLI::ValidationError("--timeout must be a number of seconds above 0");
        options.timeoutSeconds = *seconds;
    }
    if (app.count("--frames")) {
        const auto count = OptionNumber::Whole(frames);
        if (!count || *count < 0)
            throw CLI::ValidationError("--frames must be a whole number of frames, 0 or more (0: no limit)");
        options.frames = *count;
    }
    if (app.count("--fps")) {
        const auto rate = OptionNumber::Finite(fps);
        if (!rate || *rate < 0)
            throw CLI::ValidationError("--fps must be a number of frames a second, 0 or more (0: as fast as possible)");
        options.fps = *rate;
    }
}

}  // namespace

int PlayerCli::Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app{"Plays the launcher scene the way a phone would: the device profile sets up the simulated phone, "
                 "the content's server tree is served on 127.0.0.1, and the run ends in the game's entry scene."};
    // The options below are bound to these members by reference, so the struct has to live until
    // the parse is done.
    PlayerOptions options;
    app.add_flag("--demo", options.demo, "run the built-in demo content (and its profile unless --profile is given)");
    app.add_option("--profile", options.profile, "device profile (JSON)")->check(CLI::ExistingFile);
    // The pointer is kept for the excludes call below. Only the folder itself is checked here; its
    // two trees are checked by PlayerApp::ResolvePaths.
    auto* content = app.add_option("--content", options.content,
                                   "folder with the packer's \"server\" and \"package\" trees")
                        ->check(CLI::ExistingDirectory);
    app.add_option("--server", options.server, "server tree to serve on 127.0.0.1")->check(CLI::ExistingDirectory);
    app.add_option("--package", options.package, "packaged data directory")->check(CLI::ExistingDirectory);
    // Has no existence check, unlike the other folders, because PlayerApp prepares the work folder
    // itself.
    app.add_option("--work", options.workDir,
                   "folder of the profile's relative paths, kept between runs (default: one folder per content "
                   "under the temporary directory, named after the content's folder; the first log line names it)");
    app.add_flag("--fresh", options.fresh, "empty the work folder before the run, as on a new phone");
    // The numbers are read after parsing, so that a bad one is refused in words.
    std::string timeout, frames, fps;
    app.add_option("--timeout", timeout,
                   "end the run after SECONDS; before the entry scene that is exit code 1, naming what it waited on")
        ->type_name("SECONDS");
    app.add_flag("--verbose", options.verbose, "log one line per HTTP request: address, status, bytes, time");
    app.add_option("--frames", frames, "stop after this many frames (0: no limit)")->type_name("INT");
    app.add_option("--fps", fps, "frames per second (0: as fast as possible)")->type_name("FLOAT");
    app.add_option("--log-file", options.logFile, "also write the log to this file");
    // Giving both is a parse error, as each of them names the content of the run.
    app.get_option("--demo")->excludes(content);
    app.add_option("--scene", options.scene, "open this scene instead of the launcher scene (see --scenes)");
    app.add_flag("--scenes", options.listScenes, "list the scenes that --scene can open, and exit");
    bool noView = false;
    app.add_flag("--no-view", noView,
                 "no screen drawn in place on a terminal: one log line per change of the screen instead");
    // Takes the app before the parse, and is asked for its steps after it.
    ScriptOptions script(app);
    app.footer("Exit codes: 0 the run reached the game's entry scene (with --scene: that scene), its code loaded "
               "and every --tap and --type performed; 1 it ended before, or not so; 2 it could not start; 3 the user "
               "quit (a tap made the app quit first).");
    try {
        app.parse(argc, argv);
        ReadNumbers(app, timeout, frames, fps, options);
    } catch (const CLI::ParseError& e) {
        // --help and --version end well; a mistake ends as a run that could not start.
        const int code = app.exit(e, out, err);
        // CLI11 has its own code for each kind of error, 105 for a failed validation for example;
        // all but 0 become ExitCannotStart, so that callers see only the player's codes.
        return code == 0 ? 0 : PlayerApp::ExitCannotStart;
    }
    // Comes before a PlayerApp is made, so listing needs neither a profile nor content.
    if (options.listScenes) {
        PlayerScenes::List(out);
        return 0;
    }
    options.view = !noView;
    options.script = script.Steps(app);
    // The app is a temporary: its destructor flushes the held log lines before this function
    // returns to the caller.
    return PlayerApp(options, out, err).Run();
}

}  // namespace gameplayer
