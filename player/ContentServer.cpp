#include "player/ContentServer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <csignal>
#include <fstream>
#include <memory>
#include <string_view>
#include <system_error>
#include <thread>

#include <httplib.h>

#include "engine/core/Log.h"
#include "player/PlayerStartError.h"

namespace gameplayer {

namespace fs = std::filesystem;

namespace {

// Files go out in pieces of this size, so that serving a large bundle holds no more
// than this in memory per connection.
constexpr std::size_t ChunkSize = 64 * 1024;

std::string RegexEscaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '/') out += '\\';
        out += c;
    }
    return out;
}

// A path below the tree: no part may climb out of it.
bool StaysInTree(std::string_view relative) {
    if (relative.find('\\') != std::string_view::npos || relative.find('\0') != std::string_view::npos) return false;
    const fs::path path(relative);
    if (path.has_root_path()) return false;  // root / "/x" would be "/x"
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

void ServeFile(const fs::path& root, const std::string& relative, httplib::Response& response) {
    std::error_code ec;
    const fs::path path = root / relative;
    if (!StaysInTree(relative) || !fs::is_regular_file(path, ec)) {
        response.status = 404;
        return;
    }
    const auto size = fs::file_size(path, ec);
    auto file = std::make_shared<std::ifstream>(path, std::ios::binary);
    if (ec || !*file) {
        response.status = 404;
        return;
    }
    response.set_content_provider(
        static_cast<std::size_t>(size), "application/octet-stream",
        [file](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            std::array<char, ChunkSize> chunk;
            if (static_cast<std::size_t>(file->tellg()) != offset) file->seekg(static_cast<std::streamoff>(offset));
            file->read(chunk.data(), static_cast<std::streamsize>(std::min(length, chunk.size())));
            const auto got = file->gcount();
            return got > 0 && sink.write(chunk.data(), static_cast<std::size_t>(got));
        });
}

}  // namespace

class ContentServer::Impl {
public:
    Impl(const std::filesystem::path& root, const std::string& pathPrefix) {
        std::signal(SIGPIPE, SIG_IGN);  // a client that went away must not end the player
        if (!std::filesystem::is_directory(root))
            throw PlayerStartError("the server tree " + root.string() + " is not a folder");
        std::string mount = pathPrefix;
        while (!mount.empty() && mount.back() == '/') mount.pop_back();
        // The files are read piece by piece as they are sent (a mount point would read each whole).
        server_.Get(RegexEscaped(mount) + "/(.*)",
                    [root](const httplib::Request& request, httplib::Response& response) {
                        ServeFile(root, request.matches[1].str(), response);
                    });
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
