/*
 * Drives all transfers through one multi handle and finishes their requests in two stages. Drain
 * lets curl work and moves ended or stalled transfers from running_ to ended_; PollOnce then
 * completes those whose file is settled and runs the callbacks queued in notify_. Wait only
 * drains, so results and callbacks appear in Poll alone. The maps hold plain pointers to requests,
 * which stay valid because a request calls Forget as it is destroyed.
 */
#include "engine/http/HttpClient.h"

#include <algorithm>
#include <utility>

#include <curl/curl.h>

#include "engine/core/CatchAndLog.h"
#include "engine/core/RealClock.h"
#include "engine/http/DownloadFinisher.h"
#include "engine/http/WebRequest.h"

namespace engine {

void HttpClient::MultiDeleter::operator()(void* multi) const { curl_multi_cleanup(multi); }

// The static keeps one reference until the program exits and a sent request holds another, so this
// client is destroyed only after the last of them is gone.
std::shared_ptr<HttpClient> HttpClient::Shared() {
    static std::shared_ptr<HttpClient> client = std::make_shared<HttpClient>();
    return client;
}

HttpClient::HttpClient() : clock_(std::make_shared<RealClock>()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_.reset(curl_multi_init());
    // A file put in place wakes a Wait, so that the next Poll can complete its request.
    finisher_ = std::make_unique<DownloadFinisher>([this] {
        if (multi_) curl_multi_wakeup(multi_.get());
    });
}

HttpClient::~HttpClient() {
    finisher_.reset();  // joins its thread, which wakes the multi handle
    multi_.reset();
    curl_global_cleanup();
}

void HttpClient::Poll() { Shared()->PollOnce(); }

bool HttpClient::Wait(int timeoutMs) { return Shared()->WaitOnce(timeoutMs); }

std::size_t HttpClient::RunningCount() {
    const auto& client = *Shared();
    return client.running_.size() + client.ended_.size();
}

std::size_t HttpClient::InFlightCount() { return Shared()->InFlight(); }

// With two transfers running and three ended, one of which still waits for its file, this gives 3
// while RunningCount gives 5.
std::size_t HttpClient::InFlight() const {
    std::size_t finishing = 0;
    for (const std::uint64_t id : ended_)
        if (!live_.at(id)->ReadyToComplete()) ++finishing;
    return running_.size() + finishing;
}

void HttpClient::UseClock(std::shared_ptr<Clock> clock) {
    Shared()->clock_ = clock ? std::move(clock) : std::make_shared<RealClock>();
}

double HttpClient::Now() const { return clock_->Now(); }

void HttpClient::Register(std::uint64_t id, WebRequest& request) { live_[id] = &request; }

void HttpClient::Forget(std::uint64_t id, void* easy) {
    live_.erase(id);
    // An id must leave ended_ together with live_, because InFlight and PollOnce look ended ids up
    // with at(), which throws on a missing one. It may stay in notify_, where PollOnce uses find.
    ended_.erase(std::remove(ended_.begin(), ended_.end(), id), ended_.end());
    // The transfer is taken out of the multi handle only if it was still running; EndTransfer has
    // already done so for an ended one.
    if (easy && running_.erase(easy) > 0) curl_multi_remove_handle(multi_.get(), easy);
}

bool HttpClient::Start(WebRequest& request, void* easy, std::string& error) {
    if (!multi_) {
        error = "the HTTP client could not be initialised";
        return false;
    }
    const CURLMcode code = curl_multi_add_handle(multi_.get(), easy);
    if (code != CURLM_OK) {
        error = curl_multi_strerror(code);
        return false;
    }
    running_[easy] = &request;
    return true;
}

void HttpClient::NotifyLater(std::uint64_t id) { notify_.push_back(id); }

void HttpClient::EndTransfer(void* easy, int curlCode, bool stalled) {
    const auto it = running_.find(easy);
    if (it == running_.end()) return;
    WebRequest* request = it->second;
    running_.erase(it);
    curl_multi_remove_handle(multi_.get(), easy);
    request->TransferEnded(curlCode, stalled);
    ended_.push_back(request->id_);
}

void HttpClient::Drain() {
    // This also covers a missing multi handle: Start refuses every transfer then, so running_
    // stays empty.
    if (running_.empty()) return;
    int stillRunning = 0;
    curl_multi_perform(multi_.get(), &stillRunning);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_.get(), &left)) {
        // Handle and result are passed by value, since removing the handle inside EndTransfer
        // invalidates msg.
        if (msg->msg == CURLMSG_DONE) EndTransfer(msg->easy_handle, msg->data.result, false);
    }
    const double now = Now();
    // Gathered first, because EndTransfer erases from running_ and would break the loop over it.
    // Transfers that curl just reported as finished are gone by now, so they cannot count as
    // stalled.
    std::vector<void*> stalled;
    for (const auto& [easy, request] : running_)
        if (request->StalledAt(now)) stalled.push_back(easy);
    for (void* easy : stalled) EndTransfer(easy, CURLE_OPERATION_TIMEDOUT, true);
}

void HttpClient::PollOnce() {
    // A completion callback that polls again must not complete transfers under the outer poll.
    if (polling_) return;
    polling_ = true;
    // Clears the flag on every way out, an exception included; otherwise all later polls would
    // return at once.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{polling_};

    Drain();
    // Complete every finished request before any callback runs: a callback may destroy requests.
    std::vector<std::uint64_t> waiting;
    for (const std::uint64_t id : ended_) {
        WebRequest* request = live_.at(id);
        if (!request->ReadyToComplete()) {
            waiting.push_back(id);
            continue;
        }
        request->Complete();
        notify_.push_back(id);
    }
    ended_ = std::move(waiting);
    // Callbacks may send, or destroy, requests; those sent now complete in a later poll.
    const std::vector<std::uint64_t> due = std::exchange(notify_, {});
    for (const std::uint64_t id : due) {
        // Looked up afresh for each id, as a callback earlier in this loop may have destroyed the
        // request.
        const auto it = live_.find(id);
        if (it != live_.end()) {
            WebRequest* request = it->second;
            CatchAndLog([request] { request->RunCallback(); }, "a web request's completion callback");
        }
    }
}

bool HttpClient::WaitOnce(int timeoutMs) {
    // A request that failed before its transfer sits only in notify_ and does not count here: no
    // socket would wake the wait for it, and the next Poll reports it anyway.
    if (!multi_ || InFlight() == 0) return false;
    // A negative time-out becomes 0, which looks at the sockets without waiting. The finisher's
    // wakeup ends this call early, even when it came just before it.
    curl_multi_poll(multi_.get(), nullptr, 0, std::max(0, timeoutMs), nullptr);
    Drain();
    return true;
}

}  // namespace engine
