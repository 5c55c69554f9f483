#include "engine/http/HttpClient.h"

#include <utility>

#include <curl/curl.h>

#include "engine/core/CatchAndLog.h"
#include "engine/http/WebRequest.h"

namespace engine {

void HttpClient::MultiDeleter::operator()(void* multi) const { curl_multi_cleanup(multi); }

std::shared_ptr<HttpClient> HttpClient::Shared() {
    static std::shared_ptr<HttpClient> client = std::make_shared<HttpClient>();
    return client;
}

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_.reset(curl_multi_init());
}

HttpClient::~HttpClient() {
    multi_.reset();
    curl_global_cleanup();
}

void HttpClient::Poll() { Shared()->PollOnce(); }

void HttpClient::Wait(int timeoutMs) { Shared()->WaitOnce(timeoutMs); }

std::size_t HttpClient::RunningCount() { return Shared()->running_.size(); }

void HttpClient::Register(std::uint64_t id, WebRequest& request) { live_[id] = &request; }

void HttpClient::Forget(std::uint64_t id, void* easy) {
    live_.erase(id);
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

void HttpClient::PollOnce() {
    // A completion callback that polls again must not complete transfers under the outer poll.
    if (polling_) return;
    polling_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{polling_};

    if (!running_.empty()) {
        int stillRunning = 0;
        curl_multi_perform(multi_.get(), &stillRunning);
        // Finish every transfer before any callback runs: a callback may destroy requests.
        std::vector<std::pair<void*, CURLcode>> finished;
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_.get(), &left)) {
            if (msg->msg == CURLMSG_DONE) finished.emplace_back(msg->easy_handle, msg->data.result);
        }
        for (const auto& [easy, code] : finished) {
            const auto it = running_.find(easy);
            if (it == running_.end()) continue;
            WebRequest* request = it->second;
            running_.erase(it);
            curl_multi_remove_handle(multi_.get(), easy);
            request->Complete(code);
            notify_.push_back(request->id_);
        }
    }
    // Callbacks may send, or destroy, requests; those sent now complete in a later poll.
    const std::vector<std::uint64_t> due = std::exchange(notify_, {});
    for (const std::uint64_t id : due) {
        const auto it = live_.find(id);
        if (it != live_.end()) {
            WebRequest* request = it->second;
            CatchAndLog([request] { request->RunCallback(); }, "a web request's completion callback");
        }
    }
}

void HttpClient::WaitOnce(int timeoutMs) {
    if (running_.empty() || !multi_) return;
    curl_multi_poll(multi_.get(), nullptr, 0, timeoutMs, nullptr);
}

}  // namespace engine
