// GETs that run off the main thread and answer on it.
//
// Wiring: the app owns one pool::CompletionQueue and its frame loop calls Drain() on it once per
// frame. An HttpClient made with that queue posts every answer there, so callbacks run on the
// main thread between frames and never during another screen's update.
//
//   HttpClient       - the interface the framework calls (a fake can stand in for it in tests)
//   CurlHttpClient   - the libcurl implementation with its own worker threads
#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "platform/http/http_types.hpp"
#include "platform/pool/completion_queue.hpp"
#include "platform/pool/thread_pool.hpp"

namespace zs::platform::http {

class HttpClient {
public:
    using Callback = std::function<void(HttpResponse)>;
    virtual ~HttpClient() = default;
    // Starts a GET; done runs later on the main thread with the answer or the failure.
    virtual void Get(HttpRequest request, Callback done) = 0;
};

class CurlHttpClient final : public HttpClient {
public:
    // Answers are posted to mainThread, which must outlive the client.
    explicit CurlHttpClient(pool::CompletionQueue& mainThread, std::size_t workers = 2);
    // Aborts transfers under way; their callbacks are not called.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void Get(HttpRequest request, Callback done) override;

private:
    pool::CompletionQueue& mainThread_;
    std::shared_ptr<std::atomic<bool>> closing_;
    pool::ThreadPool workers_;
};

}  // namespace zs::platform::http
