#pragma once
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/http/DownloadFinisher.h"
#include "engine/http/WebRequestResult.h"

namespace engine {

class DownloadFile;
class HttpClient;

// One GET request on the HTTP client: made (Get / GetToFile), sent (Send), waited on
// by a frame-stepped task (co_await it: StillRunning), then released by its owner.
// Destroying a request that still runs aborts the transfer and removes its temporary
// file (a complete body that is already being put in place is let finish).
// Addresses may be http://, https:// or file://.
class WebRequest {
    struct Key {
        explicit Key() = default;
    };

public:
    using Callback = std::function<void(WebRequest&)>;

    // A request whose body is kept as text.
    static std::unique_ptr<WebRequest> Get(std::string url);
    // A request whose body goes straight into the file at path (never held in memory).
    // Missing parent folders are created; the file is replaced only by a complete body.
    static std::unique_ptr<WebRequest> GetToFile(std::string url, std::string path);
    // A request its maker turned down (a target it must not write): once sent, the
    // next poll finishes it with a data-processing error and this text, touching
    // neither the network nor the disk.
    static std::unique_ptr<WebRequest> Refused(std::string url, std::string error);

    WebRequest(Key, std::string url, std::string filePath);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Starts the transfer; it moves on in HttpClient::Wait and Poll. A second call does nothing.
    WebRequest& Send();
    bool IsSent() const { return sent_; }
    bool IsDone() const { return result_ != WebRequestResult::InProgress; }
    // True while the request has been sent and has not finished.
    bool StillRunning() const { return sent_ && !IsDone(); }

    // The body must have exactly this many bytes (below 1: any length); set before Send.
    // An answer that announces another length, or a body that grows past it, ends the
    // transfer at once: a stale or endless file never fills the disk.
    WebRequest& ExpectLength(std::int64_t bytes);
    // Set when the request failed for not having the expected length: the length the
    // answer announced, else the bytes that arrived (past the expected when it grew).
    std::optional<std::uint64_t> UnexpectedLength() const { return unexpectedLength_; }

    // Runs once, in the poll that finishes the request (at once when set after that).
    void SetCompletionCallback(Callback callback);
    // Sees every request as it finishes, before its own callback (the player's
    // request log); none by default. Main thread only.
    static void SetFinishObserver(std::function<void(const WebRequest&)> observer);
    // Seconds from Send to its completion (0 before it is sent).
    double ElapsedSeconds() const;

    WebRequestResult Result() const { return result_; }
    bool Succeeded() const { return result_ == WebRequestResult::Success; }
    // Empty on success: the status line of an HTTP error ("HTTP/1.1 404 Not Found"),
    // the transfer's error, or why the body could not be taken.
    const std::string& Error() const { return error_; }
    const std::string& Url() const { return url_; }
    // The HTTP status (0 for file:// and before an answer).
    long ResponseCode() const { return responseCode_; }
    // The body (empty for a request into a file).
    const std::string& Text() const { return text_; }
    const std::string& FilePath() const { return filePath_; }
    bool WritesToFile() const { return !filePath_.empty(); }
    // Bytes received / the length the server announced (0 while unknown); 1 once succeeded.
    float DownloadProgress() const;
    std::uint64_t DownloadedBytes() const { return received_; }
    // The length the server announced, -1 while unknown.
    std::int64_t AnnouncedLength() const { return announced_; }

private:
    friend class HttpClient;
    struct EasyDeleter {
        void operator()(void* easy) const;
    };

    bool Configure(std::string& error);
    // The transfer is over (stalled: ended for sending no body bytes for the stall
    // time-out); a complete body for a file starts being put in place.
    void TransferEnded(int curlCode, bool stalled);
    // Whether the stall time-out has passed since the last body bytes (or the send).
    bool StalledAt(double now) const;
    // Once the transfer has ended and any file is in place.
    bool ReadyToComplete() const;
    void Complete();
    bool BodyComplete() const;
    void Fail(WebRequestResult result, std::string error);
    void RunCallback();
    static std::function<void(const WebRequest&)>& FinishObserver();
    std::string CurlError(int curlCode) const;
    std::string LengthMismatch() const;
    std::string UnexpectedLengthError() const;
    // Whether an answer with this status is no body to take: an error page, or for a
    // file any status but 200 (a 204 or 206 is not the whole file).
    bool NotTheBody(long code) const;
    // Ends the transfer when the body cannot have the expected length; false then.
    bool LengthAsExpected(std::size_t more);
    void ReadAnnouncedLength();
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);

    const std::uint64_t id_;
    std::string url_;
    std::string filePath_;
    // A failure found before any transfer, reported by the next poll.
    std::optional<std::pair<WebRequestResult, std::string>> pendingFailure_;
    std::unique_ptr<DownloadFile> file_;
    // Putting the file in place, between the end of the transfer and the completion.
    std::shared_ptr<DownloadFinisher::Job> finishing_;
    std::shared_ptr<HttpClient> client_;
    std::unique_ptr<void, EasyDeleter> easy_;
    Callback callback_;
    std::string text_;
    std::string error_;
    std::string statusLine_;
    std::array<char, 256> curlError_{};
    long responseCode_ = 0;
    int endCode_ = 0;
    double stallSeconds_ = 0;  // 0: no stall time-out
    double lastBodyTime_ = 0;  // on the client's clock
    std::uint64_t received_ = 0;
    std::int64_t announced_ = -1;
    std::int64_t expected_ = -1;
    std::optional<std::uint64_t> unexpectedLength_;
    std::chrono::steady_clock::time_point sentAt_{}, doneAt_{};
    bool sent_ = false;
    bool bodyStarted_ = false;
    bool errorAnswer_ = false;
    bool stalled_ = false;
    bool notified_ = false;
    WebRequestResult result_ = WebRequestResult::InProgress;
};

}  // namespace engine
