// Fetch: one curl easy handle per GET; the body is capped in the write callback.
#include "platform/http/fetch.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>

namespace zs::platform::http {
namespace {

// Performs a GET as a loop of single-hop transfers that share one deadline. Each hop gets a new
// curl handle and a new Transfer, which curl hands back to OnBody and OnProgress as their user
// pointer; that is how the callbacks reach the limits, the cancel flag and the response. A
// redirect goes round the loop again once RedirectRefusal allows it, and other answers are
// returned with their status and body. A curl error ends the loop with a failure and an empty
// body.
struct Transfer {
    const HttpRequest* request;
    const std::atomic<bool>* cancel;
    HttpResponse response;
    bool tooLarge = false;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    auto& body = transfer->response.body;
    // Checked before the bytes are stored, so the body never grows past the limit. With a limit of
    // 1000 and 900 bytes held, a chunk of 100 still fits, while one of 200 ends the transfer.
    if (body.size() + bytes > transfer->request->maxBodyBytes) {
        transfer->tooLarge = true;
        return 0;  // anything but `bytes` makes curl abort the transfer
    }
    body.insert(body.end(), data, data + bytes);
    return bytes;
}

// A nonzero return makes curl stop with CURLE_ABORTED_BY_CALLBACK, which FailureOf reports as
// Cancelled. Curl also calls this while no data arrives, though only about once a second, so a
// cancel may take a moment.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* transfer = static_cast<Transfer*>(user);
    return transfer->cancel != nullptr && transfer->cancel->load() ? 1 : 0;
}

// The write error caused by OnBody's refusal would land in the default case as Network, so Fetch
// looks at tooLarge before asking here.
HttpFailure FailureOf(CURLcode code)
{
    switch (code) {
    case CURLE_OK: return HttpFailure::None;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL: return HttpFailure::InvalidRequest;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return HttpFailure::HostNotFound;
    case CURLE_COULDNT_CONNECT: return HttpFailure::ConnectFailed;
    case CURLE_OPERATION_TIMEDOUT: return HttpFailure::Timeout;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_USE_SSL_FAILED: return HttpFailure::Tls;
    case CURLE_FILESIZE_EXCEEDED: return HttpFailure::BodyTooLarge;
    case CURLE_ABORTED_BY_CALLBACK: return HttpFailure::Cancelled;
    default: return HttpFailure::Network;
    }
}

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

void GlobalInit()
{
    // Several workers may fetch for the first time at once; call_once lets one of them initialise
    // curl while the others wait for it to finish.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Headers in curl's form; Expect is cleared as a GET has no body to announce.
HeaderList BuildHeaders(const HttpRequest& request)
{
    curl_slist* list = nullptr;
    for (const auto& [name, value] : request.headers) {
        // curl_slist_append copies the text, so the temporary string may go at once. With no
        // headers the list stays null, which curl accepts.
        list = curl_slist_append(list, (name + ": " + value).c_str());
    }
    return HeaderList(list, &curl_slist_free_all);
}

void Configure(CURL* easy, Transfer& transfer, curl_slist* headers, const std::string& url,
               std::chrono::milliseconds left)
{
    const HttpRequest& request = *transfer.request;
    // At least 1 ms, because curl reads 0 as no time limit. The connect limit never exceeds what
    // is left: with 800 ms left and a connect timeout of 5000, both become 800.
    const long total = static_cast<long>(std::max<long long>(1, left.count()));
    const long connect = std::min(total, static_cast<long>(std::max<long long>(1, request.connectTimeout.count())));
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Curl must not follow redirects itself, or hops would bypass the check in Fetch.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for its timeouts, which does not work well with transfers on
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, total);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connect);
    // Lets curl refuse early when the server announces too great a length; OnBody still counts, as
    // a server may announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "ZeltoSudoku/" ZS_VERSION);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
    // Curl calls OnProgress only when this is 0; without it the cancel flag would go unnoticed
    // during a transfer.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
}

}  // namespace

HttpResponse Fetch(const HttpRequest& request, const std::atomic<bool>* cancel)
{
    if (std::string problem = ValidateRequest(request); !problem.empty()) {
        return FailedResponse(HttpFailure::InvalidRequest, problem);
    }
    GlobalInit();
    // Curl keeps only a pointer to this list, so it is owned here, outside the loop, and outlives
    // the handle of each hop.
    HeaderList headers = BuildHeaders(request);
    const auto deadline = std::chrono::steady_clock::now() + request.timeout;
    std::string url = request.url;
    // The loop has no bound of its own: it ends through an answer, a failure, the deadline or
    // RedirectRefusal's limit on hops.
    for (int hop = 0;; ++hop) {
        if (cancel != nullptr && cancel->load()) {
            return FailedResponse(HttpFailure::Cancelled, "cancelled before it started");
        }
        Easy easy(curl_easy_init(), &curl_easy_cleanup);
        if (!easy) {
            return FailedResponse(HttpFailure::Network, "cannot start a transfer");
        }
        Transfer transfer{&request, cancel, {}};
        char detail[CURL_ERROR_SIZE] = {};
        curl_easy_setopt(easy.get(), CURLOPT_ERRORBUFFER, detail);
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return FailedResponse(HttpFailure::Timeout, "the time limit ran out between redirects");
        }
        Configure(easy.get(), transfer, headers.get(), url, left);
        const CURLcode code = curl_easy_perform(easy.get());
        HttpResponse& response = transfer.response;
        if (code != CURLE_OK) {
            response.failure = transfer.tooLarge ? HttpFailure::BodyTooLarge : FailureOf(code);
            // The buffer starts zeroed, so an empty text means curl wrote no detail and the
            // general text for the code is used.
            response.message = *detail != '\0' ? detail : curl_easy_strerror(code);
            response.body.clear();
            return std::move(response);
        }
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &response.status);
        const char* next = nullptr;
        curl_easy_getinfo(easy.get(), CURLINFO_REDIRECT_URL, &next);
        // A 3xx answer without a redirect address, such as 304, is returned as it is.
        if (response.status < 300 || response.status > 399 || next == nullptr) {
            return std::move(response);
        }
        // Followed here, one hop at a time, so that each hop is checked before anything is sent to it.
        const std::string target = next;
        // hop counts from 0 while redirects count from 1, so the first redirect is checked as
        // number 1.
        if (std::string refused = RedirectRefusal(request, hop + 1, url, target); !refused.empty()) {
            return FailedResponse(HttpFailure::InvalidRequest, refused);
        }
        url = target;
    }
}

}  // namespace zs::platform::http
