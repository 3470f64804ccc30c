// ThreadPool: one queue under one lock; shutdown lets the queue run dry before joining.
#include "platform/pool/thread_pool.hpp"

namespace zs::platform::pool {

// Workers take jobs from the front of one deque under lock_ and run them outside it, so jobs start
// in submission order but may finish in another. Enqueue refuses work once stopping_ is set.
// Shutdown sets that flag, wakes every worker and waits for them.
ThreadPool::ThreadPool(std::size_t workers)
{
    if (workers == 0) {
        workers = 1;
    }
    workers_.reserve(workers);
    for (std::size_t i = 0; i < workers; ++i) {
        workers_.emplace_back([this] { Work(); });
    }
}

ThreadPool::~ThreadPool() { Shutdown(); }

bool ThreadPool::Enqueue(std::function<void()> job)
{
    {
        std::lock_guard lock(lock_);
        if (stopping_) {
            return false;
        }
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
    return true;
}

void ThreadPool::Work()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(lock_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // After the wait an empty queue means stopping_ is set; while jobs remain, workers
            // keep taking them even during shutdown.
            if (jobs_.empty()) {
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

void ThreadPool::Shutdown()
{
    {
        std::lock_guard lock(lock_);
        if (stopping_ && workers_.empty()) {
            return;
        }
        // Changed under the lock so a worker about to sleep cannot miss the wake-up.
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) {
        if (worker.get_id() == std::this_thread::get_id()) {
            worker.detach();  // a job that shut its own pool down: joining itself would deadlock
        } else if (worker.joinable()) {
            worker.join();
        }
    }
    workers_.clear();
}

}  // namespace zs::platform::pool
