/*
 * Accepts real socket connections on a thread of its own, one at a time, and picks the answer by
 * the path in the request. The constructor returns with the socket listening, so clients may
 * connect at once. Destruction stops the thread before it closes what the thread used.
 */
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velmoria {

// An HTTP server on 127.0.0.1 that answers each path with a fixed response and leaves the
// connections of all other paths hanging.
class LoopbackServer {
public:
    explicit LoopbackServer(std::map<std::string, std::string> responses)
        : responses_(std::move(responses)) {
        // The port stays zero, so the system picks a free one, and `getsockname` writes it back
        // into `address`.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (bind(socket_, generic, size) != 0 || listen(socket_, 8) != 0 ||
            getsockname(socket_, generic, &size) != 0) {
            throw std::runtime_error("cannot listen on loopback");
        }
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        // Wakes the blocked `accept`, whose failure ends `Serve`. Only after the join may this
        // thread touch `hanging_`, which has no lock.
        shutdown(socket_, SHUT_RDWR);
        thread_.join();
        close(socket_);
        for (const int client : hanging_) close(client);
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // Without a length, so that a client learns the size only by reading.
    static std::string Ok(const std::string& body) { return "HTTP/1.0 200 OK\r\n\r\n" + body; }
    // A body that goes on until the client hangs up.
    static inline const std::string Endless = "HTTP/1.0 200 Endless\r\n\r\n";
    static std::string Redirect(const std::string& location) {
        return "HTTP/1.0 302 Found\r\nLocation: " + location + "\r\n\r\n";
    }

private:
    void Serve() {
        for (int client = 0; (client = accept(socket_, nullptr, nullptr)) >= 0;) {
            const auto response = responses_.find(ReadPath(client));
            if (response == responses_.end()) {
                // Kept open so that the client waits instead of seeing the connection close.
                hanging_.push_back(client);
                continue;
            }
            send(client, response->second.data(), response->second.size(), MSG_NOSIGNAL);
            if (response->second == Endless) Flood(client);
            close(client);
        }
    }

    // Returns once a send fails, which needs the client to hang up. Until then no other client is
    // served and the destructor's join waits. `MSG_NOSIGNAL` turns the broken connection into an
    // error instead of a signal that ends the process.
    static void Flood(int client) {
        const std::string block(std::size_t{1} << 16, 'x');
        while (send(client, block.data(), block.size(), MSG_NOSIGNAL) > 0) continue;
    }

    static std::string ReadPath(int client) {
        std::string request;
        for (char c = 0; !request.ends_with("\r\n\r\n") && recv(client, &c, 1, 0) == 1;)
            request += c;
        // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so two characters from 4 give "/a".
        // With no space, `npos` + 1 wraps to 0 and the whole request is returned, which is empty
        // if the client sent nothing.
        const std::size_t start = request.find(' ') + 1;
        return request.substr(start, request.find(' ', start) - start);
    }

    std::map<std::string, std::string> responses_;
    std::vector<int> hanging_;
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    int port_ = 0;
    std::thread thread_;
};

}  // namespace velmoria
