#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "player/view/ScriptedInput.h"

namespace gameplayer {

// What the command line asks of one run of the player. Empty texts are not given.
struct PlayerOptions {
    bool demo = false;        // the built-in demo content and, unless profile is given, its profile
    std::string profile;      // device profile (JSON)
    std::string content;      // a folder holding the packer's "server" and "package" trees
    std::string server;       // server tree to serve on 127.0.0.1 (instead of content's)
    std::string package;      // packaged data directory (instead of content's)
    std::string workDir;      // where the profile's relative paths lead
    int64_t frames = 0;       // frame limit; 0: none
    double fps = 60;          // frame pacing; 0: as fast as possible
    std::string logFile;      // also write the log here
    double timeoutSeconds = 0;  // end a run that has not entered the game by then; 0: never
    bool verbose = false;       // one log line per HTTP request
    bool fresh = false;         // empty the work folder first
    std::string scene;        // opened instead of the launcher scene
    bool listScenes = false;  // only list the scenes that can be opened
    bool view = true;         // on a terminal, the screen in place (else one log line per change)
    std::vector<ScriptedInput> script;  // --tap and --type, in command-line order
};

}  // namespace gameplayer
