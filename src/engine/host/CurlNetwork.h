// The real network. It speaks http and https only, also after a redirect, checks certificates,
// and counts every status but 2xx as a failure. libcurl is started by the first request.
#pragma once

#include <memory>

#include "engine/host/Network.h"

namespace velmoria {

class CurlNetwork final : public Network {
public:
    std::unique_ptr<HttpTransfer> Get(const HttpRequest& request) override;

private:
    class Session;
    class Transfer;

    std::shared_ptr<Session> session_;
};

}  // namespace velmoria
