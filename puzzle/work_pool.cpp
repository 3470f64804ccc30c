// Workers take the next index of the current batch until it is exhausted.
#include "puzzle/work_pool.hpp"

namespace Zelto::Sudoku {

// Runs indexed jobs, either in a plain loop or on threads that live as long as the pool. Run
// publishes a batch under the mutex and sleeps; workers claim indexes, and the last to finish
// wakes it. The fields describe one batch, so calls to Run must not overlap.
void RunInline(std::size_t count, const std::function<void(std::size_t)>& body)
{
    for (std::size_t i = 0; i < count; ++i) body(i);
}

WorkPool::WorkPool(unsigned threads)
{
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < threads; ++i) workers_.emplace_back([this] { Work(); });
}

WorkPool::~WorkPool()
{
    {
        // Held so that no worker can test the flag, miss the change and then sleep through the
        // notification.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& worker : workers_) worker.join();
}

void WorkPool::Run(std::size_t count, const std::function<void(std::size_t)>& body)
{
    if (count == 0) return;
    std::unique_lock lock(mutex_);
    body_ = &body;
    next_ = 0;
    count_ = count;
    finished_ = 0;
    ++batch_;
    wake_.notify_all();
    done_.wait(lock, [this] { return finished_ == count_; });
    body_ = nullptr;
}

ParallelFor WorkPool::AsParallelFor()
{
    return [this](std::size_t count, const std::function<void(std::size_t)>& body) { Run(count, body); };
}

void WorkPool::Work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || (body_ && next_ < count_); });
        if (stopping_) return;
        const std::size_t index = next_++;
        const auto* body = body_;
        // Jobs run unlocked, otherwise they would run one at a time.
        lock.unlock();
        (*body)(index);
        lock.lock();
        if (++finished_ == count_) done_.notify_all();
    }
}

}  // namespace Zelto::Sudoku
