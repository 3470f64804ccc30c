// A tiny HTTP/1.1 server on 127.0.0.1 for tests: one thread, one connection at a time, fixed routes.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace zs::platform::testing {

// The response is sent byte for byte, so a test can also serve malformed or cut-off answers. A
// Route without a delay answers at once.
struct Route {
    std::string response;                // the raw bytes sent back
    std::chrono::milliseconds delay{0};  // waited before answering
};

// "HTTP/1.1 <status>" with a Content-Length body.
inline std::string HttpAnswer(const std::string& status, const std::string& body)
{
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// Binds, listens and starts its thread in the constructor, so Url and Port are usable as soon as
// the object exists. The thread reads the routes without a lock, which works because they are not
// changed after construction; the last request does change and is guarded by lock_.
class HttpTestServer {
public:
    explicit HttpTestServer(std::map<std::string, Route> routes) : routes_(std::move(routes))
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 8);
        // The address was bound with port 0, which lets the system pick a free one; the chosen
        // number is read back here. The socket is already listening, so a client that connects
        // before the thread runs waits in the backlog.
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~HttpTestServer()
    {
        // The order matters: the flag ends the loop, the join waits for the thread, and only then
        // is the listener closed. Closing it earlier would leave the thread polling a descriptor
        // that may already belong to something else.
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    // The path has to start with a slash and equal a route's key exactly, query included, or the
    // answer is a 404.
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int Port() const { return port_; }
    // The head (request line and headers) of the last request received.
    std::string LastRequest()
    {
        // The test's thread reads while the server's thread may be writing, so a copy is returned
        // under the lock.
        std::lock_guard lock(lock_);
        return lastRequest_;
    }

private:
    void Serve()
    {
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            // The 20 ms limit exists so that an idle server looks at stop_ regularly; a blocking
            // accept would keep the destructor waiting for a client.
            if (::poll(&waiting, 1, 20) <= 0) {
                continue;
            }
            int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection >= 0) {
                Answer(connection);
                ::close(connection);
            }
        }
    }

    void Answer(int connection)
    {
        std::string head;
        char buffer[4096];
        // TCP may deliver the head in pieces, so reading goes on until the blank line that ends
        // it. A request body is not waited for.
        while (head.find("\r\n\r\n") == std::string::npos) {
            ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) {
                return;
            }
            head.append(buffer, static_cast<std::size_t>(got));
            if (head.front() == '\x16') {
                // A TLS hello: answer in plain text as a plain server would, so the client's handshake fails.
                static constexpr char kPlain[] = "HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n";
                ::send(connection, kPlain, sizeof kPlain - 1, MSG_NOSIGNAL);
                return;
            }
        }
        {
            std::lock_guard lock(lock_);
            // Stored before the delay, so a test can inspect a request whose answer is still
            // pending. The closing blank line is left out.
            lastRequest_ = head.substr(0, head.find("\r\n\r\n"));
        }
        // The path lies between the first two spaces: in "GET /a HTTP/1.1" it starts at 4, the
        // next space is at 6, and two characters are taken.
        std::size_t start = head.find(' ') + 1;
        std::string path = head.substr(start, head.find(' ', start) - start);
        auto route = routes_.find(path);
        Route reply = route != routes_.end() ? route->second : Route{HttpAnswer("404 Not Found", "none"), {}};
        // The delay is spent in steps of up to 10 ms inside ClientLeft, so a delay of 50 ms makes
        // five checks. That lets a client that gives up, or a server being destroyed, cut the wait
        // short.
        for (auto waited = std::chrono::milliseconds(0); waited < reply.delay && !stop_;
             waited += std::chrono::milliseconds(10)) {
            if (ClientLeft(connection)) {
                return;
            }
        }
        std::size_t sent = 0;
        while (sent < reply.response.size() && !stop_) {
            // One call may accept only part of the data, so the loop continues from the count
            // sent. MSG_NOSIGNAL turns a closed connection into an error return instead of a
            // SIGPIPE that would end the test program.
            ssize_t put = ::send(connection, reply.response.data() + sent, reply.response.size() - sent, MSG_NOSIGNAL);
            if (put <= 0) {
                return;
            }
            sent += static_cast<std::size_t>(put);
        }
    }

    // Waits up to 10 ms; true when the client closed its end meanwhile.
    static bool ClientLeft(int connection)
    {
        pollfd waiting{connection, POLLIN, 0};
        char byte;
        // A closed connection polls as readable but yields 0 bytes. Peeking tells this from real
        // data without consuming it.
        return ::poll(&waiting, 1, 10) > 0 && ::recv(connection, &byte, 1, MSG_PEEK) <= 0;
    }

    std::map<std::string, Route> routes_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::mutex lock_;
    std::string lastRequest_;
    std::thread thread_;
};

// A port on 127.0.0.1 that nothing listens on (bound for a moment, then released).
inline int UnusedPort()
{
    int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // The port is read back while the probe is still open. The probe is bound but does not listen,
    // so connecting to the returned port is expected to be refused.
    socklen_t length = sizeof address;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

}  // namespace zs::platform::testing
