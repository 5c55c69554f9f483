#include "player/ContentServer.h"

#include <atomic>
#include <csignal>
#include <thread>

#include <httplib.h>

#include "engine/core/Log.h"
#include "player/PlayerStartError.h"

namespace gameplayer {

class ContentServer::Impl {
public:
    Impl(const std::filesystem::path& root, const std::string& pathPrefix) {
        std::signal(SIGPIPE, SIG_IGN);  // a client that went away must not end the player
        if (!std::filesystem::is_directory(root))
            throw PlayerStartError("the server tree " + root.string() + " is not a folder");
        const std::string mount = pathPrefix.empty() ? "/" : pathPrefix;
        // The server refuses paths that climb out of the tree.
        if (!server_.set_mount_point(mount, root.string()))
            throw PlayerStartError("cannot serve " + root.string() + " under " + mount);
        server_.set_keep_alive_max_count(1);  // one request per connection: stopping never waits on an idle one
        server_.set_logger([](const httplib::Request& request, const httplib::Response& response) {
            engine::Log::Info("ContentServer: " + request.method + " " + request.path + " " +
                              std::to_string(response.status));
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw PlayerStartError("cannot bind a port on 127.0.0.1 for the content server");
        thread_ = std::thread([this] {
            server_.listen_after_bind();
            listenEnded_ = true;
        });
        // stop() only works once the server runs.
        while (!server_.is_running() && !listenEnded_) std::this_thread::yield();
    }

    ~Impl() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    int Port() const { return port_; }

private:
    httplib::Server server_;
    std::thread thread_;
    std::atomic<bool> listenEnded_{false};
    int port_ = 0;
};

ContentServer::ContentServer(const std::filesystem::path& root, const std::string& pathPrefix)
    : impl_(std::make_unique<Impl>(root, pathPrefix)) {}

ContentServer::~ContentServer() = default;

std::string ContentServer::Origin() const { return "http://127.0.0.1:" + std::to_string(impl_->Port()); }

}  // namespace gameplayer
