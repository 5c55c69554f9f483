#include "tests/support/LoopbackServer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

namespace testsupport {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t ChunkSize = 64 * 1024;

struct Fault {
    enum class Kind { None, Status, Close, Cut, Stall, Delay, Length, StatusWithFile, Unannounced };
    Kind kind = Kind::None;
    int status = 0;
    std::size_t bytes = 0;
    int times = -1;
};

int PortOf(const sockaddr_in& address) { return ntohs(address.sin_port); }

// The server's side of one client connection is found by its two ports and shut, so
// the client sees the connection end with no answer at all.
void ShutdownConnection(int serverPort, int clientPort) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir("/proc/self/fd"), &closedir);
    if (!dir) return;
    while (const dirent* entry = readdir(dir.get())) {
        const int fd = std::atoi(entry->d_name);
        if (fd <= 2) continue;
        sockaddr_in local{}, peer{};
        socklen_t localLength = sizeof local, peerLength = sizeof peer;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLength) != 0 || local.sin_family != AF_INET)
            continue;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0) continue;
        if (PortOf(local) == serverPort && PortOf(peer) == clientPort) ::shutdown(fd, SHUT_RDWR);
    }
}

}  // namespace

class LoopbackServer::Impl {
public:
    explicit Impl(std::string root) : root_(std::move(root)) {
        std::signal(SIGPIPE, SIG_IGN);  // a client that went away must not end the test process
        server_.set_keep_alive_max_count(1);  // one request per connection: stop never waits on an idle one
        server_.set_read_timeout(2);
        server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Handle(request, response);
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("loopback server: cannot bind 127.0.0.1");
        thread_ = std::thread([this] {
            server_.listen_after_bind();
            listenEnded_ = true;
        });
        // stop() only works once the server runs.
        while (!server_.is_running() && !listenEnded_) std::this_thread::yield();
    }

    ~Impl() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        server_.stop();
        thread_.join();
    }

    int Port() const { return port_; }
    const std::string& Root() const { return root_; }

    void SetFault(const std::string& path, Fault fault) {
        std::lock_guard lock(mutex_);
        faults_[path] = fault;
    }
    void ClearFault(const std::string& path) {
        std::lock_guard lock(mutex_);
        faults_.erase(path);
    }
    void ClearFaults() {
        std::lock_guard lock(mutex_);
        faults_.clear();
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            ++releases_;
        }
        changed_.notify_all();
    }
    int HeldCount() const {
        std::lock_guard lock(mutex_);
        return held_;
    }
    bool WaitUntilHeld(int count, std::chrono::milliseconds limit) const {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, [&] { return held_ >= count; });
    }
    int RequestCount(const std::string& path) const {
        std::lock_guard lock(mutex_);
        const auto it = counts_.find(path);
        return it == counts_.end() ? 0 : it->second;
    }
    void ResetCounts() {
        std::lock_guard lock(mutex_);
        counts_.clear();
    }

private:
    // Counts the request and takes the fault that applies to it; arrival receives the
    // release count at this moment, so a later Release lets this request go.
    Fault Take(const std::string& path, std::uint64_t& arrival) {
        std::lock_guard lock(mutex_);
        arrival = releases_;
        ++counts_[path];
        const auto it = faults_.find(path);
        if (it == faults_.end()) return {};
        const Fault fault = it->second;
        if (it->second.times > 0 && --it->second.times == 0) faults_.erase(it);
        return fault;
    }

    // Holds the calling server thread until a release after the request's arrival, or
    // the stop; true on a release.
    bool Hold(std::uint64_t arrival) {
        std::unique_lock lock(mutex_);
        if (releases_ != arrival) return !stopping_;
        ++held_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return stopping_ || releases_ != arrival; });
        --held_;
        return !stopping_;
    }

    // The file a URL path names; empty when it lies outside root or is no file.
    fs::path Resolve(const std::string& urlPath) const {
        const fs::path relative = fs::path(urlPath).relative_path().lexically_normal();
        if (relative.empty() || *relative.begin() == "..") return {};
        const fs::path file = fs::path(root_) / relative;
        std::error_code ec;
        return fs::is_regular_file(file, ec) ? file : fs::path();
    }

    void Handle(const httplib::Request& request, httplib::Response& response) {
        std::uint64_t arrival = 0;
        const Fault fault = Take(request.path, arrival);
        switch (fault.kind) {
            case Fault::Kind::Status:
                response.status = fault.status;
                response.set_content(std::to_string(fault.status) + "\n", "text/plain");
                return;
            case Fault::Kind::Close:
                ShutdownConnection(port_, request.remote_port);
                return;
            case Fault::Kind::Delay:
                if (!Hold(arrival)) {
                    ShutdownConnection(port_, request.remote_port);
                    return;
                }
                break;
            default:
                break;
        }
        const fs::path file = Resolve(request.path);
        if (file.empty()) {
            response.status = 404;
            response.set_content("Not Found\n", "text/plain");
            return;
        }
        const std::size_t size = static_cast<std::size_t>(fs::file_size(file));
        constexpr std::size_t Never = static_cast<std::size_t>(-1);
        std::size_t announced = size;
        std::size_t stopAt = size;   // the connection closes after this many bytes
        std::size_t holdAt = Never;  // a stall holds after this many bytes
        if (fault.kind == Fault::Kind::Length) {
            announced = fault.bytes;
            stopAt = std::min(fault.bytes, size);
        } else if (fault.kind == Fault::Kind::Cut) {
            stopAt = std::min(fault.bytes, size);
        } else if (fault.kind == Fault::Kind::Stall || (fault.kind == Fault::Kind::Unannounced && fault.bytes < size)) {
            holdAt = fault.bytes;
        } else if (fault.kind == Fault::Kind::StatusWithFile) {
            response.status = fault.status;
        }
        auto in = std::make_shared<std::ifstream>(file, std::ios::binary);
        auto buffer = std::make_shared<std::array<char, ChunkSize>>();
        auto holding = std::make_shared<bool>(holdAt != Never);
        // Sends the file's next piece from offset; false closes the connection.
        auto send = [this, in, buffer, holding, holdAt, stopAt, arrival](std::size_t offset, std::size_t length,
                                                                          httplib::DataSink& sink) {
            if (*holding && offset >= holdAt) {
                *holding = false;
                if (!Hold(arrival)) return false;
            }
            const std::size_t end = *holding ? std::min(holdAt, stopAt) : stopAt;
            if (offset >= end) return false;  // the rest is withheld: close the connection
            const std::size_t count = std::min({length, end - offset, ChunkSize});
            in->seekg(static_cast<std::streamoff>(offset));
            if (!in->read(buffer->data(), static_cast<std::streamsize>(count))) return false;
            return sink.write(buffer->data(), count);
        };
        // Streams the file in chunks, so a large body never sits in memory.
        if (fault.kind == Fault::Kind::Unannounced) {
            response.set_chunked_content_provider(
                "application/octet-stream", [send, stopAt](std::size_t offset, httplib::DataSink& sink) {
                    if (offset >= stopAt) {
                        sink.done();
                        return true;
                    }
                    return send(offset, ChunkSize, sink);
                });
        } else {
            response.set_content_provider(announced, "application/octet-stream", send);
        }
    }

    std::string root_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> listenEnded_{false};

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::map<std::string, Fault> faults_;
    std::map<std::string, int> counts_;
    std::uint64_t releases_ = 0;
    int held_ = 0;
    bool stopping_ = false;
};

LoopbackServer::LoopbackServer(std::string root) : impl_(std::make_unique<Impl>(std::move(root))) {}

LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(impl_->Port()); }

std::string LoopbackServer::Url(std::string_view path) const { return BaseUrl() + std::string(path); }

int LoopbackServer::Port() const { return impl_->Port(); }

const std::string& LoopbackServer::Root() const { return impl_->Root(); }

void LoopbackServer::WriteFile(const std::string& path, std::string_view content) const {
    const fs::path file = fs::path(impl_->Root()) / fs::path(path).relative_path();
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) throw std::runtime_error("loopback server: cannot write " + file.string());
}

void LoopbackServer::SetStatus(const std::string& path, int status, int times) {
    impl_->SetFault(path, {Fault::Kind::Status, status, 0, times});
}

void LoopbackServer::SetCloseConnection(const std::string& path, int times) {
    impl_->SetFault(path, {Fault::Kind::Close, 0, 0, times});
}

void LoopbackServer::SetCutBody(const std::string& path, std::size_t bytes, int times) {
    impl_->SetFault(path, {Fault::Kind::Cut, 0, bytes, times});
}

void LoopbackServer::SetStall(const std::string& path, std::size_t bytes, int times) {
    impl_->SetFault(path, {Fault::Kind::Stall, 0, bytes, times});
}

void LoopbackServer::SetDelay(const std::string& path, int times) {
    impl_->SetFault(path, {Fault::Kind::Delay, 0, 0, times});
}

void LoopbackServer::SetContentLength(const std::string& path, std::size_t announced, int times) {
    impl_->SetFault(path, {Fault::Kind::Length, 0, announced, times});
}

void LoopbackServer::SetStatusWithFile(const std::string& path, int status, int times) {
    impl_->SetFault(path, {Fault::Kind::StatusWithFile, status, 0, times});
}

void LoopbackServer::SetUnannounced(const std::string& path, std::size_t holdAt, int times) {
    impl_->SetFault(path, {Fault::Kind::Unannounced, 0, holdAt, times});
}

void LoopbackServer::ClearFault(const std::string& path) { impl_->ClearFault(path); }

void LoopbackServer::ClearFaults() { impl_->ClearFaults(); }

void LoopbackServer::Release() { impl_->Release(); }

int LoopbackServer::HeldCount() const { return impl_->HeldCount(); }

bool LoopbackServer::WaitUntilHeld(int count, std::chrono::milliseconds limit) const {
    return impl_->WaitUntilHeld(count, limit);
}

int LoopbackServer::RequestCount(const std::string& path) const { return impl_->RequestCount(path); }

void LoopbackServer::ResetCounts() { impl_->ResetCounts(); }

int LoopbackServer::UnusedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("loopback server: no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    const bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    ::close(fd);  // bound but never listening, and now closed: connecting is refused
    if (!ok) throw std::runtime_error("loopback server: cannot find a free port");
    return ntohs(address.sin_port);
}

}  // namespace testsupport
