#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Clock;
class DownloadFinisher;
class WebRequest;

// The one libcurl multi handle behind every web request. Transfers move on in Wait,
// which the player calls in the idle time between frames (waiting on the sockets)
// and Poll calls once a frame; a request is seen to finish, and its completion
// callback runs, only inside Poll, on the main thread. A download finishes once its
// file is in place, which happens off the main thread. Requests keep the client
// alive while they exist.
class HttpClient {
public:
    // Moves every running transfer on, then completes the ones that have finished.
    static void Poll();
    // Waits on the transfers' sockets until one has something to do, a downloaded
    // file is in place, or timeoutMs has passed, and moves the transfers on; what
    // finished is completed by the next Poll. Returns false at once when nothing is
    // in flight.
    static bool Wait(int timeoutMs);
    // Requests sent and not yet completed.
    static std::size_t RunningCount();
    // Of those, the ones that a Poll cannot complete yet: transfers under way and
    // files being put in place.
    static std::size_t InFlightCount();
    // The clock that measures stalls (nullptr: real time).
    static void UseClock(std::shared_ptr<Clock> clock);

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
    double Now() const;
    DownloadFinisher& Finisher() { return *finisher_; }

    struct MultiDeleter {
        void operator()(void* multi) const;
    };
    void PollOnce();
    bool WaitOnce(int timeoutMs);
    // Moves the transfers on and takes the ones that ended (or stalled) out of the multi handle.
    void Drain();
    void EndTransfer(void* easy, int curlCode, bool stalled);
    std::size_t InFlight() const;

    std::unique_ptr<void, MultiDeleter> multi_;
    std::unique_ptr<DownloadFinisher> finisher_;
    std::shared_ptr<Clock> clock_;
    std::unordered_map<void*, WebRequest*> running_;
    std::unordered_map<std::uint64_t, WebRequest*> live_;
    // Transfers that ended, completed by the next Poll once their file is in place.
    std::vector<std::uint64_t> ended_;
    std::vector<std::uint64_t> notify_;
    bool polling_ = false;
};

}  // namespace engine
