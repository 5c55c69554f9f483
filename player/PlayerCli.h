#pragma once
#include <ostream>

namespace gameplayer {

// The command line of the player (see --help). Exit code 0 when the run reached
// the game's entry scene with its code loaded and every scripted step performed, 1
// when it ended before or not so, 2 when it could not start (a bad command line
// too, with CLI11's message), 3 when the user quit.
class PlayerCli {
public:
    static int Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
};

}  // namespace gameplayer
