// CompletionQueue: the lock is never held while work runs, so work may post more work.
#include "platform/pool/completion_queue.hpp"

namespace zs::platform::pool {

void CompletionQueue::Post(std::function<void()> work)
{
    std::lock_guard lock(lock_);
    work_.push_back(std::move(work));
}

std::size_t CompletionQueue::Drain()
{
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(lock_);
        batch.swap(work_);
    }
    // Work posted while this batch runs waits for the next drain, so one drain always ends.
    for (auto& work : batch) {
        work();
    }
    return batch.size();
}

std::size_t CompletionQueue::Pending() const
{
    std::lock_guard lock(lock_);
    return work_.size();
}

}  // namespace zs::platform::pool
