// CurlHttpClient: each GET is a pool job; its answer is posted unless the client is closing.
#include "platform/http/http_client.hpp"

#include "platform/http/fetch.hpp"

namespace zs::platform::http {

// Runs each GET as a job on its own workers and hands the answer to the main thread's queue. The
// shared closing flag is both Fetch's cancel flag and the check before posting, so the destructor
// sets it before shutting the workers down.
CurlHttpClient::CurlHttpClient(pool::CompletionQueue& mainThread, std::size_t workers)
    : mainThread_(mainThread), closing_(std::make_shared<std::atomic<bool>>(false)), workers_(workers)
{}

CurlHttpClient::~CurlHttpClient()
{
    closing_->store(true);
    workers_.Shutdown();
}

void CurlHttpClient::Get(HttpRequest request, Callback done)
{
    auto closing = closing_;
    auto& queue = mainThread_;
    (void)workers_.Submit([request = std::move(request), done = std::move(done), closing, &queue]() mutable {
        HttpResponse response = Fetch(request, closing.get());
        if (closing->load()) {
            return;
        }
        // Held by pointer so that the posted lambda, whose captures are const, can still move the
        // response out.
        auto answer = std::make_shared<HttpResponse>(std::move(response));
        queue.Post([answer, done = std::move(done)] { done(std::move(*answer)); });
    });
}

}  // namespace zs::platform::http
