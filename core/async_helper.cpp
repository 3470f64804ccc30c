// AsyncHelper: a counting gate in front of a pool of MaxThreads workers.
#include "core/async_helper.hpp"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>

#include "platform/log.hpp"
#include "platform/pool/thread_pool.hpp"

namespace GameFrame::Base {
namespace {

namespace log = zs::platform::log;

// Runs jobs on shared pool workers and makes callers wait once MaxThreads slots are taken.
// RunAsync takes a slot under the gate's lock before it submits, so a queued job counts as much as
// a running one. The worker runs the action guarded and then gives the slot back, which wakes one
// waiting caller.
struct Gate {
    std::mutex lock;
    std::condition_variable freed;
    int numThreads = 0;
    int numWaiting = 0;
};

Gate& TheGate()
{
    static Gate gate;
    return gate;
}

zs::platform::pool::ThreadPool& Pool()
{
    static zs::platform::pool::ThreadPool pool(AsyncHelper::MaxThreads);
    return pool;
}

std::string Describe(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

// The pool ends the program on a throwing job, so nothing may escape from here.
void RunGuarded(const std::function<void(bool)>& action)
{
    try {
        action(true);
        return;
    } catch (...) {
        log::Error("异步方法运行失败: " + Describe(std::current_exception()));
    }
    try {
        // This second call comes on the same worker and may follow an action(true) that had
        // already done part of its work.
        action(false);
    } catch (...) {
        log::Error("the failure handler of an asynchronous job failed too: " + Describe(std::current_exception()));
    }
}

void Release()
{
    Gate& gate = TheGate();
    {
        std::lock_guard hold(gate.lock);
        --gate.numThreads;
    }
    gate.freed.notify_one();
}

}  // namespace

void AsyncHelper::RunAsync(std::function<void(bool)> action)
{
    if (!action) {
        return;
    }
    Gate& gate = TheGate();
    {
        std::unique_lock hold(gate.lock);
        if (gate.numThreads >= MaxThreads) {
            ++gate.numWaiting;
            // The wait lets go of the lock, so Release can lower the count. The condition is
            // tested again on waking, because a new caller may have taken the slot first: at 8 the
            // caller sleeps on, at 7 it goes ahead and makes it 8.
            gate.freed.wait(hold, [&] { return gate.numThreads < MaxThreads; });
            --gate.numWaiting;
        }
        ++gate.numThreads;
    }
    auto queued = Pool().Submit([action = std::move(action)] {
        RunGuarded(action);
        Release();
    });
    // Without a valid future the job never reaches its own Release, so the slot is returned here;
    // otherwise the count would stay one too high.
    if (!queued.valid()) {
        log::Error("the pool is shut down; an asynchronous job was not run");
        Release();
    }
}

int AsyncHelper::NumThreads()
{
    Gate& gate = TheGate();
    std::lock_guard hold(gate.lock);
    return gate.numThreads;
}

int AsyncHelper::NumWaiting()
{
    Gate& gate = TheGate();
    std::lock_guard hold(gate.lock);
    return gate.numWaiting;
}

}  // namespace GameFrame::Base
