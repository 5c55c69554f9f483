/*
 * Carries one GET from Send to its callback. Send opens the staged file, if any, sets up an easy
 * handle and gives it to the client, after which curl feeds OnHeader and OnBody. TransferEnded
 * records the outcome and starts the commit of a complete file; Complete turns the recorded codes
 * and lengths into a result, and RunCallback tells the observer and the owner. A failure found
 * before the transfer goes straight to RunCallback. While the commit runs, file_ belongs to the
 * finisher's thread.
 */
#include "engine/http/WebRequest.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <sstream>
#include <string_view>
#include <utility>

#include <curl/curl.h>

#include "engine/http/DownloadFile.h"
#include "engine/http/HttpClient.h"
#include "engine/platform/Device.h"

namespace engine {

static_assert(CURL_ERROR_SIZE <= 256, "curl's error buffer must fit curlError_");

namespace {

// An answer with a status outside 2xx is the server's error page, not the body.
bool IsErrorStatus(long code) { return code != 0 && (code < 200 || code > 299); }
// Ids are not reused, so an old id left in the client's notify_ cannot reach a newer request that
// happens to have the same address.
std::uint64_t NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// 1.5 gives 1500. Zero, a negative value or less than half a millisecond gives 0, for which curl
// takes its built-in connect time-out.
long Milliseconds(double seconds) { return seconds > 0 ? static_cast<long>(std::llround(seconds * 1000)) : 0; }

}  // namespace

void WebRequest::EasyDeleter::operator()(void* easy) const { curl_easy_cleanup(easy); }

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_unique<WebRequest>(Key(), std::move(url), std::string());
}

std::unique_ptr<WebRequest> WebRequest::GetToFile(std::string url, std::string path) {
    return std::make_unique<WebRequest>(Key(), std::move(url), std::move(path));
}

std::unique_ptr<WebRequest> WebRequest::Refused(std::string url, std::string error) {
    auto request = std::make_unique<WebRequest>(Key(), std::move(url), std::string());
    // A failure set before Send makes Send skip the file and the transfer and only queue the
    // notification.
    request->pendingFailure_ = {WebRequestResult::DataProcessingError, error.empty() ? "refused" : std::move(error)};
    return request;
}

WebRequest::WebRequest(Key, std::string url, std::string filePath)
    : id_(NextId()), url_(std::move(url)), filePath_(std::move(filePath)) {
    if (!filePath_.empty()) file_ = std::make_unique<DownloadFile>(filePath_);
}

// Members are destroyed in reverse order after this body, so the easy handle is cleaned up before
// client_ drops what may be the last reference to the client.
WebRequest::~WebRequest() {
    // Leaving the multi handle first: after this no curl callback can reach us.
    if (client_) client_->Forget(id_, easy_.get());
    // The file is ours again once no finisher thread works on it.
    if (finishing_) client_->Finisher().Cancel(*finishing_);
    // It may still wait for a sync on the client's finisher: it goes while the client is sure to be there.
    file_.reset();
}

WebRequest& WebRequest::Send() {
    if (sent_) return *this;
    sent_ = true;
    sentAt_ = std::chrono::steady_clock::now();
    client_ = HttpClient::Shared();
    // Comes before anything that can fail: the client finds requests to notify through live_, so
    // an unregistered one would never report its failure.
    client_->Register(id_, *this);
    if (!pendingFailure_) {
        std::string error;
        // If a later step fails, the staged file opened here stays until RunCallback calls Fail,
        // which discards it.
        if (file_ && !file_->Open(&client_->Finisher()))
            pendingFailure_ = {WebRequestResult::DataProcessingError, file_->Error()};
        else if (!Configure(error) || !client_->Start(*this, easy_.get(), error))
            pendingFailure_ = {WebRequestResult::ConnectionError, error};
    }
    // A request that fails before any transfer still finishes in the next poll, like
    // a transfer: a caller that retries at once waits a frame between attempts.
    if (pendingFailure_) client_->NotifyLater(id_);
    return *this;
}

bool WebRequest::Configure(std::string& error) {
    easy_.reset(curl_easy_init());
    CURL* easy = easy_.get();
    if (!easy) {
        error = "cannot start a transfer";
        return false;
    }
    const Device& device = Device::Instance();
    bool ok = true;
    // Once an option is refused the remaining ones are skipped, so a single check of ok at the end
    // is enough.
    auto set = [&](CURLoption option, auto value) { ok = ok && curl_easy_setopt(easy, option, value) == CURLE_OK; };
    set(CURLOPT_URL, url_.c_str());
    set(CURLOPT_ERRORBUFFER, curlError_.data());
    set(CURLOPT_NOSIGNAL, 1L);
    // Larger reads: a quarter of the system calls and body callbacks of curl's 16 KiB.
    set(CURLOPT_BUFFERSIZE, 256L * 1024);
    set(CURLOPT_WRITEFUNCTION, &WebRequest::OnBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    set(CURLOPT_HEADERFUNCTION, &WebRequest::OnHeader);
    set(CURLOPT_HEADERDATA, static_cast<void*>(this));
    set(CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A server's redirect may not point the client at local files.
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, 32L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(device.httpConnectTimeoutSeconds));
    if (!ok) error = "cannot set up the transfer of " + url_;
    // The client ends a transfer that brings no body bytes for this long (curl's own
    // low-speed check averages over seconds, so it fires far too late after a partial body).
    stallSeconds_ = std::max(0.0, device.httpStallTimeoutSeconds);
    // The stall time starts at the send, so connecting and waiting for the first body byte count
    // towards it too.
    lastBodyTime_ = client_->Now();
    return ok;
}

std::size_t WebRequest::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto& request = *static_cast<WebRequest*>(self);
    const std::size_t length = size * count;
    std::string_view line(data, length);
    if (line.starts_with("HTTP/")) {
        // Each answer (after a redirect, or a 100 Continue) starts over.
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) line.remove_suffix(1);
        // "HTTP/1.1 404 Not Found" is kept without its line end, as Complete uses it as the error
        // text.
        request.statusLine_.assign(line);
        // Makes OnBody read the length and the status again for the new answer.
        request.bodyStarted_ = false;
    }
    return length;
}

// curl reports -1 for a length it does not know, which is also the value announced_ starts with.
void WebRequest::ReadAnnouncedLength() {
    curl_off_t length = -1;
    if (curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
        announced_ = length;
}

// Returning anything but length makes curl end the transfer with CURLE_WRITE_ERROR. Complete tells
// the causes apart by unexpectedLength_ and the file's own error.
std::size_t WebRequest::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& request = *static_cast<WebRequest*>(self);
    const std::size_t length = size * count;
    if (!request.bodyStarted_) {
        request.bodyStarted_ = true;
        request.ReadAnnouncedLength();
        long code = 0;
        curl_easy_getinfo(request.easy_.get(), CURLINFO_RESPONSE_CODE, &code);
        // An error page is no content: it never goes into the file.
        request.errorAnswer_ = request.NotTheBody(code);
    }
    if (!request.errorAnswer_ && !request.LengthAsExpected(length)) return 0;  // ends the transfer
    request.received_ += length;
    // Only real bytes put off the stall time-out; headers do not.
    if (length > 0) request.lastBodyTime_ = request.client_->Now();
    if (!request.file_) {
        request.text_.append(data, length);
    } else if (!request.errorAnswer_ && !request.file_->Write(data, length)) {
        return 0;  // ends the transfer with a write error
    }
    return length;
}

bool WebRequest::NotTheBody(long code) const {
    if (file_) return code != 0 && code != 200;
    return IsErrorStatus(code);
}

// With 1000 bytes expected, an announced 1200 is refused before the first byte is stored. With no
// announced length, 900 received and 200 more arriving, 1100 is recorded and that last piece is
// not written.
bool WebRequest::LengthAsExpected(std::size_t more) {
    if (expected_ <= 0) return true;
    const auto expected = static_cast<std::uint64_t>(expected_);
    if (announced_ >= 0 && static_cast<std::uint64_t>(announced_) != expected) {
        unexpectedLength_ = static_cast<std::uint64_t>(announced_);
    } else if (received_ + more > expected) {
        unexpectedLength_ = received_ + more;
    }
    return !unexpectedLength_;
}

WebRequest& WebRequest::ExpectLength(std::int64_t bytes) {
    // Zero and negative values all become -1, the same as never having set a length.
    expected_ = bytes > 0 ? bytes : -1;
    return *this;
}

void WebRequest::TransferEnded(int curlCode, bool stalled) {
    endCode_ = curlCode;
    stalled_ = stalled;
    // Status and length are read before the checks below, which depend on them. An answer without
    // a body never reached OnBody, so this may be their first reading.
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &responseCode_);
    ReadAnnouncedLength();
    // A body that ended short of the expected length never goes in place either.
    if (curlCode == CURLE_OK && !stalled && !NotTheBody(responseCode_) && expected_ > 0 && !unexpectedLength_ &&
        received_ != static_cast<std::uint64_t>(expected_))
        unexpectedLength_ = received_;
    // A stalled transfer does not get here, because its end code is a time-out. The raw pointer
    // stays valid for the job: the destructor cancels or awaits it before it frees file_.
    if (file_ && BodyComplete()) finishing_ = client_->Finisher().Start([file = file_.get()] { return file->Commit(); });
}

// With a time-out of 10 and the last bytes at 100.0, this turns true at 110.0.
bool WebRequest::StalledAt(double now) const { return stallSeconds_ > 0 && now - lastBodyTime_ >= stallSeconds_; }

// Text requests and failed transfers have no finishing job and are ready as soon as they end.
bool WebRequest::ReadyToComplete() const { return !finishing_ || finishing_->Done(); }

// 480 bytes received of 500 announced is incomplete, so no commit starts; with no announced length
// (-1) that comparison is skipped.
bool WebRequest::BodyComplete() const {
    const bool httpError = NotTheBody(responseCode_);
    return endCode_ == CURLE_OK && !httpError && !unexpectedLength_ &&
           (announced_ < 0 || received_ == static_cast<std::uint64_t>(announced_));
}

void WebRequest::Complete() {
    const auto code = static_cast<CURLcode>(endCode_);
    const bool lengthKnown = announced_ >= 0;
    const bool httpError = NotTheBody(responseCode_);
    // The client calls this only after ReadyToComplete, so the job, if there is one, is done and
    // its outcome can be read. Clearing finishing_ leaves the destructor nothing to cancel.
    const auto finished = std::exchange(finishing_, nullptr);
    // Tested first, since a stall also carries a curl time-out code and would otherwise get curl's
    // general text.
    if (stalled_) {
        std::ostringstream seconds;
        seconds << stallSeconds_;
        Fail(WebRequestResult::ConnectionError,
             "the transfer stalled: no data for " + seconds.str() + " seconds from " + url_);
    } else if (code == CURLE_OK) {
        // The status outranks the lengths: a 404 page of some other size is reported as a 404, not
        // as a length mismatch.
        if (httpError) {
            Fail(WebRequestResult::ProtocolError,
                 statusLine_.empty() ? "HTTP " + std::to_string(responseCode_) : statusLine_);
        } else if (lengthKnown && received_ != static_cast<std::uint64_t>(announced_)) {
            Fail(WebRequestResult::DataProcessingError, LengthMismatch());
        } else if (unexpectedLength_) {
            Fail(WebRequestResult::DataProcessingError, UnexpectedLengthError());
        } else if (finished && !finished->Succeeded()) {
            Fail(WebRequestResult::DataProcessingError, file_->Error());
        } else {
            result_ = WebRequestResult::Success;
        }
    } else if (code == CURLE_WRITE_ERROR && unexpectedLength_) {
        Fail(WebRequestResult::DataProcessingError, UnexpectedLengthError());
    } else if (code == CURLE_PARTIAL_FILE && lengthKnown) {
        // The connection closed early; this text gives both counts, such as 480 of the 500 bytes.
        Fail(WebRequestResult::DataProcessingError, LengthMismatch());
    } else if (code == CURLE_WRITE_ERROR && file_ && !file_->Error().empty()) {
        // curl knows only that the callback refused the data, while the file recorded why its
        // write failed.
        Fail(WebRequestResult::DataProcessingError, file_->Error());
    } else if (code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING) {
        Fail(WebRequestResult::DataProcessingError, CurlError(code));
    } else {
        Fail(WebRequestResult::ConnectionError, CurlError(code));
    }
}

// The staged file is removed here, before the completion callback runs. No commit may be running
// at this point, as Discard works on the same file.
void WebRequest::Fail(WebRequestResult result, std::string error) {
    result_ = result;
    error_ = std::move(error);
    if (file_) file_->Discard();
}

std::string WebRequest::CurlError(int curlCode) const {
    // curl does not fill the buffer for every error, so an empty one falls back to the general
    // text for the code.
    if (curlError_[0] != '\0') return std::string(curlError_.data());
    return curl_easy_strerror(static_cast<CURLcode>(curlCode));
}

std::string WebRequest::LengthMismatch() const {
    return "received " + std::to_string(received_) + " of the " + std::to_string(announced_) +
           " bytes announced for " + url_;
}

// With 1000 expected there are three texts: one for an announced 1200, one for a body that grew to
// 1100 without an announcement, and one for a body that ended at 700.
std::string WebRequest::UnexpectedLengthError() const {
    const std::string expected = std::to_string(expected_);
    if (announced_ >= 0 && announced_ != expected_)
        return "the server announced " + std::to_string(announced_) + " bytes where " + expected +
               " are expected for " + url_;
    if (unexpectedLength_ && *unexpectedLength_ > static_cast<std::uint64_t>(expected_))
        return "received more than the " + expected + " bytes expected for " + url_;
    return "received " + std::to_string(received_) + " of the " + expected + " bytes expected for " + url_;
}

float WebRequest::DownloadProgress() const {
    // Comes before the length test, so a finished body of unknown length still shows 1. Otherwise
    // 250 of 1000 bytes gives 0.25.
    if (result_ == WebRequestResult::Success) return 1.f;
    if (errorAnswer_ || announced_ <= 0) return 0.f;  // an error page is no progress
    return std::min(1.f, static_cast<float>(static_cast<double>(received_) / static_cast<double>(announced_)));
}

void WebRequest::SetCompletionCallback(Callback callback) {
    // Tests notified_ and not IsDone: a request may already have its result while its callback is
    // still due in the same poll. A callback set at that moment is stored and runs in its turn.
    if (notified_) {
        if (callback) callback(*this);
        return;
    }
    callback_ = std::move(callback);
}

std::function<void(const WebRequest&)>& WebRequest::FinishObserver() {
    static std::function<void(const WebRequest&)> observer;
    return observer;
}

void WebRequest::SetFinishObserver(std::function<void(const WebRequest&)> observer) {
    FinishObserver() = std::move(observer);
}

double WebRequest::ElapsedSeconds() const {
    if (!sent_) return 0;
    // Measured on the steady clock, so a clock given to UseClock changes the stall check but not
    // this.
    const auto end = notified_ ? doneAt_ : std::chrono::steady_clock::now();
    return std::chrono::duration<double>(end - sentAt_).count();
}

void WebRequest::RunCallback() {
    if (notified_) return;
    // An early failure becomes the result only here, so until this poll the request still counts
    // as running.
    if (pendingFailure_ && !IsDone()) Fail(pendingFailure_->first, pendingFailure_->second);
    // Set before the observer and the callback run, so that a callback set from inside either one
    // runs at once instead of being stored and lost.
    notified_ = true;
    doneAt_ = std::chrono::steady_clock::now();
    if (const auto& observer = FinishObserver()) observer(*this);
    // The callback may release this request: nothing of it is touched afterwards.
    Callback callback = std::move(callback_);
    // Called through a local copy, because releasing the request destroys callback_, which must
    // not happen to a function while it executes.
    if (callback) callback(*this);
}

}  // namespace engine
