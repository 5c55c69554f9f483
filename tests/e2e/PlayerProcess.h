#pragma once
#include <chrono>
#include <string>
#include <vector>

namespace e2e {

// Runs the player executable as a process and collects what it printed (standard
// output and error together, in order).
class PlayerProcess {
public:
    struct Outcome {
        int exitCode = -1;      // -1 when it did not exit by itself
        bool timedOut = false;  // killed after the limit
        std::string output;
    };

    // A run that outlives the limit is killed; the limit is a guard against a hung
    // run, not a timing the test relies on.
    static Outcome Run(const std::vector<std::string>& args,
                       std::chrono::seconds limit = std::chrono::seconds(100));
};

}  // namespace e2e
