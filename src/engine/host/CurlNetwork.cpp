/*
 * Runs HTTP GETs through libcurl without blocking. Get makes a transfer that registers its handle
 * with the shared session, and nothing moves until someone polls: each Poll drives all transfers
 * of the session, files the results of those that ended under their handles, and then looks up its
 * own. The body gathers in the transfer until a success hands it over.
 */
#include "engine/host/CurlNetwork.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <curl/curl.h>

namespace velmoria {
namespace {

constexpr const char* Protocols = "http,https";
constexpr long MaxRedirects = 5;

}  // namespace

// What the transfers share: one pool of connections.
class CurlNetwork::Session {
public:
    Session() {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi_ = curl_multi_init();
        if (!multi_) throw std::runtime_error("libcurl could not be started");
    }
    ~Session() {
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void Add(CURL* transfer) {
        if (curl_multi_add_handle(multi_, transfer) != CURLM_OK) {
            // No message would ever come for it, so the failure is filed here for Poll to find.
            results_[transfer] = CURLE_FAILED_INIT;
        }
    }

    void Remove(CURL* transfer) {
        curl_multi_remove_handle(multi_, transfer);
        // A later handle may get the same address and must not find this result.
        results_.erase(transfer);
    }

    std::optional<CURLcode> Poll(CURL* transfer) {
        int count = 0;
        curl_multi_perform(multi_, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
            if (message->msg == CURLMSG_DONE) results_[message->easy_handle] = message->data.result;
        }
        const auto result = results_.find(transfer);
        if (result == results_.end()) return std::nullopt;
        return result->second;
    }

private:
    CURLM* multi_ = nullptr;
    std::map<CURL*, CURLcode> results_;
};

class CurlNetwork::Transfer final : public HttpTransfer {
public:
    Transfer(std::shared_ptr<Session> session, const HttpRequest& request)
        : session_(std::move(session)), maxBytes_(request.maxBytes) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, Protocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        // Zero would mean no time limit to libcurl: 0.0004 s truncates to 0 ms and becomes 1.
        Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // an abort must not wait for a slow name lookup
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        // Last, since a Set that throws skips the destructor, and the session would keep a freed
        // handle.
        session_->Add(handle_.get());
    }
    ~Transfer() override { session_->Remove(handle_.get()); }

    std::optional<HttpResponse> Poll() override {
        const std::optional<CURLcode> result = session_->Poll(handle_.get());
        if (!result) return std::nullopt;
        if (std::string error = Error(*result); !error.empty()) return HttpResponse{{}, error};
        return HttpResponse{std::move(body_), {}};
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        const CURLcode result = curl_easy_setopt(handle_.get(), option, value);
        if (result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(result));
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t size, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // The body never outgrows the limit, so the subtraction cannot wrap. With a limit of 100
        // and 90 held, 10 more bytes fit and 11 end the transfer with CURLE_WRITE_ERROR, which
        // Error words as too large.
        if (size > self.maxBytes_ - self.body_.size()) return CURL_WRITEFUNC_ERROR;
        self.body_.append(bytes, size);
        return size;
    }

    std::string Error(CURLcode result) const {
        if (result == CURLE_WRITE_ERROR) return "the response is too large";
        if (result != CURLE_OK) return curl_easy_strerror(result);
        long status = 0;
        curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
        // Whole division: 204 gives 2 and passes, 304 gives 3 and fails.
        return status / 100 == 2 ? "" : "HTTP status " + std::to_string(status);
    }

    // Declared before the handle, so that it outlives it: libcurl is shut down only after the last
    // handle is freed.
    std::shared_ptr<Session> session_;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(),
                                                                curl_easy_cleanup};
    std::size_t maxBytes_;
    std::string body_;
};

std::unique_ptr<HttpTransfer> CurlNetwork::Get(const HttpRequest& request) {
    if (!session_) session_ = std::make_shared<Session>();
    return std::make_unique<Transfer>(session_, request);
}

}  // namespace velmoria
