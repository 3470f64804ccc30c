// HttpClient in a browser: each GET is the page's fetch, with the request's limits, answered on
// the main thread through the client's queue. The browser applies its own certificate checks.
#include "platform/http/fetch.hpp"
#include "platform/http/http_client.hpp"
#include "platform/web/browser_calls.hpp"

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

#include <map>

namespace zs::platform::http {
namespace {

struct Waiting {
    HttpRequest request;  // for the check of where a followed redirect ended
    pool::CompletionQueue* queue;
    std::shared_ptr<std::atomic<bool>> closing;
    HttpClient::Callback done;
};

std::map<int, Waiting>& Transfers()
{
    static std::map<int, Waiting> transfers;
    return transfers;
}

}  // namespace

CurlHttpClient::CurlHttpClient(pool::CompletionQueue& mainThread, std::size_t)
    : mainThread_(mainThread), closing_(std::make_shared<std::atomic<bool>>(false)), workers_(1)
{}

CurlHttpClient::~CurlHttpClient() { closing_->store(true); }

void CurlHttpClient::Get(HttpRequest request, Callback done)
{
    if (const std::string why = ValidateRequest(request); !why.empty()) {
        mainThread_.Post([done = std::move(done), why] { done(FailedResponse(HttpFailure::InvalidRequest, why)); });
        return;
    }
    static int next = 0;
    const int id = ++next;
    nlohmann::json headers = nlohmann::json::array();
    for (const auto& [name, value] : request.headers) {
        headers.push_back({name, value});
    }
    const std::string url = request.url;
    const double maxBytes = static_cast<double>(request.maxBodyBytes);
    const double timeout = static_cast<double>(request.timeout.count());
    Transfers()[id] = {std::move(request), &mainThread_, closing_, std::move(done)};
    zs_http_get(id, url.c_str(), headers.dump().c_str(), maxBytes, timeout);
}

HttpResponse Fetch(const HttpRequest&, const std::atomic<bool>*)
{
    return FailedResponse(HttpFailure::Network, "a browser cannot wait for an answer; use an HttpClient");
}

}  // namespace zs::platform::http

extern "C" EMSCRIPTEN_KEEPALIVE void zs_http_done(int id, int failure, int status, const std::uint8_t* body, int size,
                                                  const char* message, const char* reached)
{
    using namespace zs::platform::http;
    auto found = Transfers().find(id);
    if (found == Transfers().end()) {
        return;
    }
    Waiting waiting = std::move(found->second);
    Transfers().erase(found);
    if (waiting.closing->load()) {
        return;
    }
    HttpResponse response;
    response.failure = static_cast<HttpFailure>(failure);
    response.message = message != nullptr ? message : "";
    response.status = status;
    if (body != nullptr && size > 0) {
        response.body.assign(body, body + size);
    }
    // The browser followed the redirects of a request without headers: the answer is used only
    // when the address it came from passes the same rule as a hop on the desktop.
    if (reached != nullptr && *reached != '\0' && !response.IsNetworkError()) {
        const HttpRequest& request = waiting.request;
        if (std::string refused = RedirectRefusal(request, 1, request.url, reached); !refused.empty()) {
            response = FailedResponse(HttpFailure::InvalidRequest, refused);
        }
    }
    waiting.queue->Post(
        [done = std::move(waiting.done), response = std::move(response), closing = waiting.closing]() mutable {
            if (!closing->load()) {
                done(std::move(response));
            }
        });
}
