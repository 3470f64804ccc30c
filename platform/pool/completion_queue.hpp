// Work handed from any thread back to the main thread.
//
// The app owns one queue and its frame loop calls Drain() once per frame, before the frame's
// updates; every completion posted by the pool or the HTTP client then runs on the main thread.
//
//   CompletionQueue::Post    - add work (any thread)
//   CompletionQueue::Drain   - run the work posted so far, in order (main thread); returns how many ran
//   CompletionQueue::Pending - how much work waits
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace zs::platform::pool {

class CompletionQueue {
public:
    CompletionQueue() = default;
    CompletionQueue(const CompletionQueue&) = delete;
    CompletionQueue& operator=(const CompletionQueue&) = delete;

    void Post(std::function<void()> work);
    std::size_t Drain();
    std::size_t Pending() const;

private:
    mutable std::mutex lock_;
    std::deque<std::function<void()>> work_;
};

}  // namespace zs::platform::pool
