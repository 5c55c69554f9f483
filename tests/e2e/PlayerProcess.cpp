/*
 * Starts a program with its standard output and error joined in one pipe, then reads that pipe
 * until it ends or a deadline passes. The constructor spawns the child and keeps its pid and the
 * read end; Wait drains the pipe, reaps the child and fills the Outcome. A pid_ above 0 stands for
 * a child not yet reaped, and Kill, Wait and the destructor test it before they act.
 */
#include "tests/e2e/PlayerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

extern char** environ;

namespace e2e {

PlayerProcess::Outcome PlayerProcess::Run(const std::vector<std::string>& args, std::chrono::seconds limit) {
    return PlayerProcess(args).Wait(limit);
}

PlayerProcess::PlayerProcess(const std::vector<std::string>& args) {
    int ends[2];
    // Close-on-exec leaves the child only the two copies that dup2 makes, so a stray pipe end
    // cannot keep the read from ending.
    if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    output_ = ends[0];
    if (spawned != 0) {
        ::close(output_);
        throw std::runtime_error("cannot start " + args.front());
    }
}

PlayerProcess::~PlayerProcess() {
    if (pid_ > 0) {
        Kill();
        ::waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0) ::close(output_);
}

void PlayerProcess::Kill() {
    if (pid_ > 0) ::kill(pid_, SIGKILL);
}

PlayerProcess::Outcome PlayerProcess::Wait(std::chrono::seconds limit) {
    Outcome outcome;
    if (pid_ <= 0) return outcome;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            outcome.timedOut = true;
            Kill();
            break;
        }
        pollfd p{output_, POLLIN, 0};
        // A poll that runs out or is interrupted goes back to the deadline test, which alone
        // decides on the kill.
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
        const ssize_t n = ::read(output_, buffer, sizeof buffer);
        if (n <= 0) break;  // every writer has gone
        outcome.output.append(buffer, static_cast<size_t>(n));
    }
    int status = 0;
    ::waitpid(pid_, &status, 0);
    // Reaped: the destructor must not signal or wait for a pid that the system may give to another
    // process.
    pid_ = -1;
    if (!outcome.timedOut && WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
    return outcome;
}

}  // namespace e2e
