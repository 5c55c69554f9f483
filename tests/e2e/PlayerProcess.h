#pragma once
#include <sys/types.h>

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

    // Starts a run in the background; a run still going when this goes is killed.
    explicit PlayerProcess(const std::vector<std::string>& args);
    ~PlayerProcess();
    PlayerProcess(const PlayerProcess&) = delete;
    PlayerProcess& operator=(const PlayerProcess&) = delete;

    // Ends the run at once, with no chance to clean up, as when a phone loses power.
    void Kill();
    // Collects the output until the run ends, killing it after the limit.
    Outcome Wait(std::chrono::seconds limit = std::chrono::seconds(100));

private:
    pid_t pid_ = -1;
    int output_ = -1;
};

}  // namespace e2e
