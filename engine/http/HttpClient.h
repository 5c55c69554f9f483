#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class WebRequest;

// The one libcurl multi handle behind every web request. The player polls it once a
// frame; transfers move on only then, and completion callbacks run inside Poll.
// Requests keep the client alive while they exist.
class HttpClient {
public:
    // Moves every running transfer on, then completes the ones that have finished.
    static void Poll();
    // Blocks until a running transfer has something to do or timeoutMs has passed
    // (for loops that pump requests without frames); returns at once when none runs.
    static void Wait(int timeoutMs);
    // Transfers sent and not yet finished.
    static std::size_t RunningCount();

    static std::shared_ptr<HttpClient> Shared();

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

private:
    friend class WebRequest;
    // A sent request is known by id until it is destroyed.
    void Register(std::uint64_t id, WebRequest& request);
    // Forgets a request and aborts its transfer when that still runs.
    void Forget(std::uint64_t id, void* easy);
    // Adds a transfer (a curl easy handle) to the multi handle.
    bool Start(WebRequest& request, void* easy, std::string& error);
    // The request's completion callback runs at the next Poll.
    void NotifyLater(std::uint64_t id);

    struct MultiDeleter {
        void operator()(void* multi) const;
    };
    void PollOnce();
    void WaitOnce(int timeoutMs);

    std::unique_ptr<void, MultiDeleter> multi_;
    std::unordered_map<void*, WebRequest*> running_;
    std::unordered_map<std::uint64_t, WebRequest*> live_;
    std::vector<std::uint64_t> notify_;
    bool polling_ = false;
};

}  // namespace engine
