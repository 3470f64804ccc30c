// Background work: the index of the pool service.
//
//   completion_queue.hpp - CompletionQueue: work handed back to the main thread, run when it drains
//   thread_pool.hpp      - ThreadPool: a fixed set of worker threads; results by future or by queue
#pragma once

#include "platform/pool/completion_queue.hpp"
#include "platform/pool/thread_pool.hpp"
