#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace gameplayer {

// Serves a server tree made by the packer over HTTP on 127.0.0.1, on a port of its
// own choosing, under a path prefix ("/demo-cdn/Online/..." is root/Online/...). It
// stands in for the game's remote file server, so it runs on its own thread; it
// stops and joins that thread when destroyed.
class ContentServer {
public:
    // Throws PlayerStartError when root is no folder or no port can be bound.
    ContentServer(const std::filesystem::path& root, const std::string& pathPrefix);
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    // "http://127.0.0.1:<port>"
    std::string Origin() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace gameplayer
