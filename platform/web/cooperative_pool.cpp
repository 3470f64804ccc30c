// ThreadPool in a browser: jobs run on the main thread between frames, in submission order.
#include "platform/pool/thread_pool.hpp"
#include "platform/web/cooperative_jobs.hpp"

#include <chrono>
#include <deque>

namespace zs::platform::pool {
namespace {

// A caller that waits for one of its own jobs (a counting gate, a future) would wait forever if
// its jobs only ran after the frame: beyond this many, the oldest runs at once.
constexpr std::size_t kMostWaiting = 4;

std::deque<std::function<void()>>& Waiting()
{
    static std::deque<std::function<void()>> waiting;
    return waiting;
}

void RunOldest()
{
    std::function<void()> job = std::move(Waiting().front());
    Waiting().pop_front();
    job();
}

}  // namespace

bool RunCooperativeJobs(double budgetSeconds)
{
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double>(budgetSeconds);
    do {
        if (Waiting().empty()) {
            return false;
        }
        RunOldest();
    } while (Clock::now() < end);
    return !Waiting().empty();
}

bool CooperativeJobsWaiting() { return !Waiting().empty(); }

ThreadPool::ThreadPool(std::size_t) {}

ThreadPool::~ThreadPool() { Shutdown(); }

void ThreadPool::Shutdown()
{
    // As on the desktop, what was queued before still runs (other pools' waiting jobs with it).
    stopping_ = true;
    while (!Waiting().empty()) {
        RunOldest();
    }
}

bool ThreadPool::Enqueue(std::function<void()> job)
{
    if (stopping_) {
        return false;
    }
    while (Waiting().size() >= kMostWaiting) {
        RunOldest();
    }
    Waiting().push_back(std::move(job));
    return true;
}

void ThreadPool::Work() {}

}  // namespace zs::platform::pool
