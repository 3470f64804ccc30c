// One blocking HTTP GET on libcurl, with certificate checks on and the request's limits enforced.
//
//   FailedResponse  - a response for a GET that got no answer
//   IsHttpsAddress / IsWebAddress - whether the address is https / http or https (any case)
//   HasControlCharacter - whether a text holds a control character
//   ValidateRequest - InvalidRequest for a non-http(s) address or a header with CR, LF or a bad name
//   RedirectRefusal - whether a redirect hop may be taken, by the request's rule (every platform)
//   Fetch           - performs the GET; cancel (may be null) aborts it when it becomes true
#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "platform/http/http_types.hpp"

namespace zs::platform::http {

// An answer that never came: the failure and why, for the log.
HttpResponse FailedResponse(HttpFailure failure, std::string message);

// Whether the address asks for a secure connection / is http or https (the scheme in any case).
bool IsHttpsAddress(std::string_view url);
bool IsWebAddress(std::string_view url);
// Whether the text holds a control character (below 0x20, or DEL).
bool HasControlCharacter(std::string_view text);

// An empty text when the request may be sent, else why not.
std::string ValidateRequest(const HttpRequest& request);

// An empty text when the request, at address `from`, may be sent on to `to` as its redirect
// number `hop` (1 for the first), else why not: past maxRedirects, control characters, or an
// address the request's mayFollow (by default: https stays on https) refuses.
std::string RedirectRefusal(const HttpRequest& request, int hop, const std::string& from, const std::string& to);

HttpResponse Fetch(const HttpRequest& request, const std::atomic<bool>* cancel = nullptr);

}  // namespace zs::platform::http
