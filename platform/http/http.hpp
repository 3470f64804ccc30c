// HTTP downloads: the index of the HTTP service.
//
//   http_types.hpp  - HttpRequest (address, headers, limits), HttpResponse (status, body, failure), HttpFailure
//   fetch.hpp       - Fetch: one blocking GET on the calling thread (workers and tools)
//   http_client.hpp - HttpClient: GETs on worker threads, answers delivered on the main thread's queue
#pragma once

#include "platform/http/fetch.hpp"
#include "platform/http/http_client.hpp"
#include "platform/http/http_types.hpp"
