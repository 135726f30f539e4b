#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/host/Network.h"

namespace velmoria {

// Serves `files` by URL and answers every other request with 404.
class FakeNetwork final : public Network {
public:
    std::map<std::string, std::string> files;
    std::set<std::string> held;  // URLs that do not answer for as long as they are listed here
    std::vector<std::string> requested;

    std::unique_ptr<HttpTransfer> Get(const HttpRequest& request) override {
        requested.push_back(request.url);
        return std::make_unique<Transfer>(*this, request.url);
    }

private:
    class Transfer final : public HttpTransfer {
    public:
        Transfer(FakeNetwork& network, std::string url) : network_(network), url_(std::move(url)) {}

        std::optional<HttpResponse> Poll() override {
            if (network_.held.contains(url_)) return std::nullopt;
            const auto file = network_.files.find(url_);
            if (file == network_.files.end()) return HttpResponse{{}, "HTTP status 404"};
            return HttpResponse{file->second, {}};
        }

    private:
        FakeNetwork& network_;
        std::string url_;
    };
};

}  // namespace velmoria
