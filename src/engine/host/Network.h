// The way to the internet: requests that are polled from the frame.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace velmoria {

struct HttpRequest {
    std::string url;
    float timeoutSeconds;
    std::size_t maxBytes;
};

struct HttpResponse {
    std::string body;
    std::string error;  ///< empty on success
};

/// A request under way. Destroying it aborts the request.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;
    /// Moves the transfer on without blocking, and hands over the response once it is complete.
    virtual std::optional<HttpResponse> Poll() = 0;
};

class Network {
public:
    virtual ~Network() = default;
    virtual std::unique_ptr<HttpTransfer> Get(const HttpRequest& request) = 0;
};

}  // namespace velmoria
