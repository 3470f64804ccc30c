// The request and the answer of an HTTP GET, and the ways a transfer can fail before any status.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zs::platform::http {

// Why no HTTP answer arrived. None means the server answered (whatever its status).
enum class HttpFailure {
    None,
    InvalidRequest,  // not an http/https address, or a header that would break the request
    HostNotFound,    // the name did not resolve
    ConnectFailed,   // nothing accepted the connection (refused or unreachable)
    Timeout,         // the total time limit ran out
    Tls,             // the secure connection failed, including an untrusted certificate
    BodyTooLarge,    // the body grew past maxBodyBytes; the transfer was aborted
    Cancelled,       // the client shut down before the transfer ended
    Network,         // any other transport failure
};

// Returns the name of a failure, for logs and test messages.
const char* HttpFailureName(HttpFailure failure);

struct HttpRequest {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::size_t maxBodyBytes = 32u * 1024 * 1024;
    std::chrono::milliseconds timeout{30000};         // the whole transfer
    std::chrono::milliseconds connectTimeout{10000};  // the connection alone; at most timeout
    // Decides each redirect hop before anything is sent to it (the request's headers go along).
    // Empty: an https request may be sent on to https only, an http request to http or https.
    std::function<bool(const std::string& address)> mayFollow{};
    int maxRedirects = 5;
};

struct HttpResponse {
    HttpFailure failure = HttpFailure::None;
    std::string message;  // what went wrong, for the log; empty on success
    long status = 0;      // the HTTP status of the final answer; 0 without an answer
    std::vector<std::uint8_t> body;

    // No answer arrived at all (see failure).
    bool IsNetworkError() const { return failure != HttpFailure::None; }
    // An answer arrived but its status is not 2xx.
    bool IsHttpError() const { return !IsNetworkError() && (status < 200 || status > 299); }
    // An answer with a 2xx status.
    bool Succeeded() const { return !IsNetworkError() && !IsHttpError(); }
    std::string Text() const { return std::string(body.begin(), body.end()); }
};

}  // namespace zs::platform::http
