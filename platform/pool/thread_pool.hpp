// A fixed set of worker threads that run submitted jobs in submission order.
//
//   ThreadPool(n)         - start n workers (at least one)
//   ThreadPool::Submit    - run a job; its result arrives through a std::future
//   ThreadPool::SubmitThen - run a job; hand its result to a callback on the main thread's queue
//   ThreadPool::Shutdown  - refuse new jobs, finish the queued ones, join the workers (also on destruction)
//   ThreadPool::Size      - the number of workers
//
// After Shutdown, Submit returns an invalid future (valid() == false) and SubmitThen returns false.
// Jobs report failures as values; a job that throws ends the program. Never call Shutdown from a job.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/pool/completion_queue.hpp"

namespace zs::platform::pool {

class ThreadPool {
public:
    explicit ThreadPool(std::size_t workers);
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    template <class Job>
    auto Submit(Job job) -> std::future<std::invoke_result_t<Job>>;

    template <class Job, class Done>
    bool SubmitThen(Job job, CompletionQueue& queue, Done done);

    void Shutdown();
    std::size_t Size() const { return workers_.size(); }

private:
    bool Enqueue(std::function<void()> job);
    void Work();

    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

template <class Job>
auto ThreadPool::Submit(Job job) -> std::future<std::invoke_result_t<Job>>
{
    using R = std::invoke_result_t<Job>;
    auto task = std::make_shared<std::packaged_task<R()>>(std::move(job));
    std::future<R> result = task->get_future();
    if (!Enqueue([task] { (*task)(); })) {
        return {};
    }
    return result;
}

template <class Job, class Done>
bool ThreadPool::SubmitThen(Job job, CompletionQueue& queue, Done done)
{
    // Shared holders keep move-only jobs, callbacks and results inside copyable std::functions.
    auto work = std::make_shared<std::pair<Job, Done>>(std::move(job), std::move(done));
    return Enqueue([work, &queue] {
        using R = std::invoke_result_t<Job>;
        if constexpr (std::is_void_v<R>) {
            work->first();
            queue.Post([work] { work->second(); });
        } else {
            auto value = std::make_shared<R>(work->first());
            queue.Post([work, value] { work->second(std::move(*value)); });
        }
    });
}

}  // namespace zs::platform::pool
