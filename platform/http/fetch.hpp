// One blocking HTTP GET on libcurl, with certificate checks on and the request's limits enforced.
//
//   ValidateRequest - InvalidRequest for a non-http(s) address or a header with CR, LF or a bad name
//   Fetch           - performs the GET; cancel (may be null) aborts it when it becomes true
#pragma once

#include <atomic>
#include <string>

#include "platform/http/http_types.hpp"

namespace zs::platform::http {

// An empty text when the request may be sent, else why not.
std::string ValidateRequest(const HttpRequest& request);

HttpResponse Fetch(const HttpRequest& request, const std::atomic<bool>* cancel = nullptr);

}  // namespace zs::platform::http
