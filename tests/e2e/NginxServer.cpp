#include "tests/e2e/NginxServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "tests/e2e/LoopbackSocket.h"

extern char** environ;

namespace e2e {

namespace fs = std::filesystem;

namespace {

// A port that the system has just given out and taken back; another process may
// take it before nginx does, which Start notices.
int FreePort() {
    LoopbackSocket s;
    sockaddr_in address = LoopbackSocket::Address(0);
    socklen_t length = sizeof address;
    if (::bind(s.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(s.Get(), reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("no free port on 127.0.0.1");
    return ntohs(address.sin_port);
}

bool Accepts(int port) {
    LoopbackSocket s;
    const sockaddr_in address = LoopbackSocket::Address(port);
    return ::connect(s.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

}  // namespace

NginxServer::NginxServer(const fs::path& nginx, const fs::path& tree, const std::string& urlPath,
                         const fs::path& folder)
    : folder_(folder) {
    fs::create_directories(folder_ / "temp");
    // A port taken by someone else between FreePort and nginx's bind ends that try.
    for (int attempt = 0; attempt < 3; ++attempt)
        if (Start(nginx, tree, urlPath)) return;
    throw std::runtime_error("nginx did not start; see " + (folder_ / "error.log").string());
}

NginxServer::~NginxServer() { Stop(); }

std::string NginxServer::Origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

void NginxServer::WriteConfig(const fs::path& tree, const std::string& urlPath) const {
    const std::string f = folder_.string();
    std::ofstream conf(folder_ / "nginx.conf");
    conf << "daemon off;\n"
         << "worker_processes 1;\n"
         << "pid " << f << "/nginx.pid;\n"
         << "error_log " << f << "/error.log;\n";
    // Started by root, nginx would hand its workers to another user; keep them ours.
    if (::geteuid() == 0) {
        const passwd* user = ::getpwuid(::geteuid());
        const group* grp = ::getgrgid(::getegid());
        if (user && grp) conf << "user " << user->pw_name << " " << grp->gr_name << ";\n";
    }
    conf << "events { worker_connections 64; }\n"
         << "http {\n"
         << "  access_log " << f << "/access.log;\n";
    for (const char* kind : {"client_body", "proxy", "fastcgi", "uwsgi", "scgi"})
        conf << "  " << kind << "_temp_path " << f << "/temp/" << kind << ";\n";
    conf << "  default_type application/octet-stream;\n"
         << "  server {\n"
         << "    listen 127.0.0.1:" << port_ << ";\n"
         << "    location " << urlPath << "/ { alias " << tree.string() << "/; }\n"
         << "  }\n"
         << "}\n";
}

bool NginxServer::Start(const fs::path& nginx, const fs::path& tree, const std::string& urlPath) {
    port_ = FreePort();
    WriteConfig(tree, urlPath);

    const std::string prefix = folder_.string() + "/";
    const std::string config = (folder_ / "nginx.conf").string();
    const std::string errorLog = (folder_ / "error.log").string();
    const std::string output = (folder_ / "output.log").string();
    // -e: the log of the start-up itself, before the configuration is read.
    std::vector<std::string> args{nginx.string(), "-p", prefix, "-c", config, "-e", errorLog};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        pid_ = -1;
        throw std::runtime_error("cannot start " + nginx.string());
    }

    // Ready once it accepts a connection; ended when it could not listen. The limit
    // only guards against a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        if (Accepts(port_)) return true;
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Stop();
    return false;
}

void NginxServer::Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);  // the master ends its workers, then itself
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
}

}  // namespace e2e
