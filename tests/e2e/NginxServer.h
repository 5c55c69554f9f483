#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>

namespace e2e {

// nginx serving a folder on a free port of 127.0.0.1, as the current user, with its
// configuration, temporary files, logs and pid file all in a folder of its own.
class NginxServer {
public:
    // Serves the files of tree under the address path urlPath ("/demo-cdn"). Throws
    // std::runtime_error when nginx does not start listening.
    NginxServer(const std::filesystem::path& nginx, const std::filesystem::path& tree, const std::string& urlPath,
                const std::filesystem::path& folder);
    ~NginxServer();
    NginxServer(const NginxServer&) = delete;
    NginxServer& operator=(const NginxServer&) = delete;

    // "http://127.0.0.1:port"
    std::string Origin() const;
    std::filesystem::path AccessLog() const { return folder_ / "access.log"; }
    // Ends nginx by its process id and waits for it; nothing when it has ended.
    void Stop();

private:
    bool Start(const std::filesystem::path& nginx, const std::filesystem::path& tree, const std::string& urlPath);
    void WriteConfig(const std::filesystem::path& tree, const std::string& urlPath) const;

    std::filesystem::path folder_;
    int port_ = 0;
    pid_t pid_ = -1;
};

}  // namespace e2e
