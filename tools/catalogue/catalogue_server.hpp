// A small catalogue server for development and tests: serves a folder of cross-promotion bundles on
// 127.0.0.1, both as the release endpoint (a JSON answer holding the "Url" of the file) and as the
// test endpoint (the file itself).
//
//   CatalogueServer::Start       - listens on 127.0.0.1 (port 0: any free one) and serves `folder`
//   CatalogueServer::ReleaseBase - "http://127.0.0.1:<port>/release/moregames/"
//   CatalogueServer::TestBase    - "http://127.0.0.1:<port>/test/moregames/" (files served directly)
//   CatalogueServer::SetRelease  - how the release endpoint answers: the address, a withheld one
//                                  ("Url" empty: the service declines this user), or a 503
//   CatalogueServer::SetOverride - a handler that answers some requests itself (hostile answers;
//                                  a 3xx answer redirects to the address in its body)
//   CatalogueServer::Requests    - every request so far, with its headers
//
// Paths with ".." or a backslash are answered 404. One connection at a time, HTTP/1.0 style.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace zs::tools {

// Two sides share the object: callers, through the public methods, and one serving thread that
// takes each connection through Answer, ReadRequest and Route. That thread keeps `this`, so the
// object must stay where it is, which is why Start hands out a pointer and copying is deleted.
class CatalogueServer {
public:
    enum class Release { Answer, Withhold, Unavailable };

    struct Request {
        std::string path;
        std::vector<std::pair<std::string, std::string>> headers;
        // The first header of that name wins, and the comparison is exact, including upper and
        // lower case. A missing header and one with no value both give an empty string.
        std::string Header(std::string_view name) const
        {
            for (const auto& [key, value] : headers) {
                if (key == name) {
                    return value;
                }
            }
            return {};
        }
    };
    struct Response {
        int status = 200;
        std::string body;
        std::string type = "application/octet-stream";  // a 3xx answer's body is its Location instead
    };
    using Override = std::function<std::optional<Response>(const Request&)>;

    // Returns null when the socket cannot be created, bound or listened on. The constructed server
    // owns `listener`; before that, a failure has to close it here.
    static std::unique_ptr<CatalogueServer> Start(std::filesystem::path folder, std::uint16_t port = 0)
    {
        const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (listener < 0) {
            return nullptr;
        }
        // Lets a restarted server bind the same port while connections of the previous run still
        // linger in TIME_WAIT.
        const int yes = 1;
        ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // getsockname writes the bound address back into `address`, so with port 0 `sin_port` then
        // holds the port the system picked.
        if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener, 16) != 0 ||
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ::close(listener);
            return nullptr;
        }
        // The constructor is private, so std::make_unique could not call it.
        return std::unique_ptr<CatalogueServer>(
            new CatalogueServer(std::move(folder), listener, ntohs(address.sin_port)));
    }

    ~CatalogueServer()
    {
        // The flag is set before the byte is written, so the loop that the byte wakes finds it set
        // and ends.
        stopping_ = true;
        const char wake = 1;
        [[maybe_unused]] auto written = ::write(wake_[1], &wake, 1);
        // The descriptors are closed only after the join, because the thread polls them until it
        // ends. A connection being answered is finished first, so this can wait.
        thread_.join();
        ::close(listener_);
        ::close(wake_[0]);
        ::close(wake_[1]);
    }
    CatalogueServer(const CatalogueServer&) = delete;
    CatalogueServer& operator=(const CatalogueServer&) = delete;

    std::uint16_t Port() const { return port_; }
    std::string Origin() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string ReleaseBase() const { return Origin() + "/release/moregames/"; }
    std::string TestBase() const { return Origin() + "/test/moregames/"; }

    void SetRelease(Release mode)
    {
        std::lock_guard lock(mutex_);
        release_ = mode;
    }
    // Applies to requests routed from now on; one already being routed keeps the copy it took. An
    // empty function turns overriding off.
    void SetOverride(Override handler)
    {
        std::lock_guard lock(mutex_);
        override_ = std::move(handler);
    }
    // Returns a copy, so the caller can walk through it while the server goes on recording.
    std::vector<Request> Requests() const
    {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    CatalogueServer(std::filesystem::path folder, int listener, std::uint16_t port)
        : folder_(std::move(folder)), listener_(listener), port_(port)
    {
        // The pipe has to exist before the thread starts, because Serve polls `wake_[0]` at once.
        [[maybe_unused]] int piped = ::pipe2(wake_, O_CLOEXEC);
        thread_ = std::thread([this] { Serve(); });
    }

    void Serve()
    {
        while (!stopping_) {
            pollfd watched[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
            // poll waits without a time limit, so the wake pipe is what ends an idle wait. Its
            // byte is never read; `continue` leads back to the test of `stopping_`, and an
            // interrupted poll takes the same way.
            if (::poll(watched, 2, -1) <= 0 || (watched[1].revents & POLLIN) != 0) {
                continue;
            }
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) {
                Answer(client);
                ::close(client);
            }
        }
    }

    // Gathers data up to the blank line after the headers, then parses it. A timeout, a closed
    // connection or a method other than GET gives nullopt, which Answer turns into a 400.
    static std::optional<Request> ReadRequest(int client)
    {
        std::string head;
        char chunk[2048];
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 32 * 1024) {
            // A client that sends nothing for 5 seconds is given up, since it would otherwise hold
            // the single serving thread.
            pollfd ready{client, POLLIN, 0};
            if (::poll(&ready, 1, 5000) <= 0) {
                return std::nullopt;
            }
            const ssize_t got = ::recv(client, chunk, sizeof chunk, 0);
            if (got <= 0) {
                return std::nullopt;
            }
            head.append(chunk, static_cast<std::size_t>(got));
        }
        std::istringstream lines(head);
        std::string method, target;
        lines >> method >> target;
        if (method != "GET") {
            return std::nullopt;
        }
        // Drops the query: "/test/moregames/a.json?v=2" becomes "/test/moregames/a.json". Without
        // a '?' find gives npos and substr keeps the whole target.
        Request request{target.substr(0, target.find('?')), {}};
        std::string line;
        // Reading with `>>` stopped after the target; this discards the rest of the request line,
        // so the loop starts at the first header.
        std::getline(lines, line);
        while (std::getline(lines, line) && line != "\r" && !line.empty()) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            const auto colon = line.find(':');
            if (colon == std::string::npos) {
                continue;
            }
            std::string value = line.substr(colon + 1);
            // For a value of nothing but spaces the search gives npos, and erase then empties it.
            value.erase(0, value.find_first_not_of(' '));
            request.headers.emplace_back(line.substr(0, colon), value);
        }
        return request;
    }

    // Records the request first, so overridden and 404 answers show up in Requests too. A request
    // that ReadRequest rejected never gets here and is not recorded.
    Response Route(const Request& request)
    {
        // Both settings are copied under the lock and used after its release. The handler may
        // therefore call Requests or SetOverride itself; with the non-recursive mutex still held,
        // that would deadlock.
        Override handler;
        Release mode;
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
            handler = override_;
            mode = release_;
        }
        if (handler) {
            // A handler that returns nullopt leaves the request to the built-in routes below.
            if (auto answered = handler(request)) {
                return *answered;
            }
        }
        constexpr std::string_view release = "/release/moregames/";
        constexpr std::string_view test = "/test/moregames/";
        constexpr std::string_view files = "/files/moregames/";
        const std::string& path = request.path;
        if (path.rfind(release, 0) == 0) {
            if (mode == Release::Unavailable) {
                return {503, "", "text/plain"};
            }
            const std::string url = mode == Release::Answer
                                        ? Origin() + std::string(files) + path.substr(release.size())
                                        : "";
            return {200, "{\"Url\":\"" + url + "\"}", "application/json"};
        }
        for (std::string_view prefix : {test, files}) {
            if (path.rfind(prefix, 0) == 0) {
                return File(path.substr(prefix.size()));
            }
        }
        return {404, "", "text/plain"};
    }

    Response File(const std::string& relative) const
    {
        // The search for ".." also refuses a name such as "a..b". A leading slash is refused
        // because joining an absolute path with `/` would replace `folder_` instead of extending
        // it.
        if (relative.empty() || relative.find("..") != std::string::npos || relative.find('\\') != std::string::npos ||
            relative.front() == '/') {
            return {404, "", "text/plain"};
        }
        std::ifstream in(folder_ / relative, std::ios::binary);
        if (!in) {
            return {404, "", "text/plain"};
        }
        return {200, std::string(std::istreambuf_iterator<char>(in), {}), "application/octet-stream"};
    }

    void Answer(int client)
    {
        const std::optional<Request> request = ReadRequest(client);
        const Response response = request ? Route(*request) : Response{400, "", "text/plain"};
        const bool redirect = response.status >= 300 && response.status <= 399;
        // A redirect's `body` is the target address, which goes into the Location header; the body
        // sent is empty, so Content-Length is 0.
        const std::string body = redirect ? std::string() : response.body;
        std::string out = "HTTP/1.1 " + std::to_string(response.status) + (response.status == 200 ? " OK" : " Error") +
                          "\r\nContent-Type: " + response.type +
                          (redirect ? "\r\nLocation: " + response.body : std::string()) +
                          "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        std::size_t sent = 0;
        while (sent < out.size()) {
            // send may take only part of the data, so the loop goes on from `sent`. MSG_NOSIGNAL
            // makes a client that has gone an error return instead of a SIGPIPE that would end the
            // process.
            const ssize_t n = ::send(client, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) {
                break;
            }
            sent += static_cast<std::size_t>(n);
        }
    }

    std::filesystem::path folder_;
    int listener_;
    std::uint16_t port_;
    // Serve polls the read end, index 0; the destructor writes to index 1.
    int wake_[2] = {-1, -1};
    // Atomic because the destructor sets it while the serving thread reads it without the mutex.
    std::atomic<bool> stopping_{false};
    // Guards `release_`, `override_` and `requests_`. The folder, listener and port are set before
    // the thread starts and never reassigned, so they are read without it.
    mutable std::mutex mutex_;
    Release release_ = Release::Answer;
    Override override_;
    std::vector<Request> requests_;
    std::thread thread_;
};

}  // namespace zs::tools
