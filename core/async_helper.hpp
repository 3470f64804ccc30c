// AsyncHelper: runs jobs on pool threads, at most MaxThreads at a time; a ninth caller waits for a slot.
//
//   AsyncHelper::MaxThreads  - 8, the most jobs counted at once
//   AsyncHelper::RunAsync    - queue action(true) on a pool thread; if it throws, log and call action(false)
//   AsyncHelper::NumThreads  - jobs queued or running now
//   AsyncHelper::NumWaiting  - callers held at the gate now, waiting for a slot
//
// RunAsync blocks the calling thread while MaxThreads jobs are counted. What an action touches
// from its pool thread is its own concern: keep it to plain data.
#pragma once

#include <atomic>
#include <functional>

#include "core/singleton_behaviour.hpp"

namespace GameFrame::Base {

class AsyncHelper : public SingletonBehaviour<AsyncHelper> {
public:
    static constexpr int MaxThreads = 8;

    static void RunAsync(std::function<void(bool)> action);
    static int NumThreads();
    static int NumWaiting();
};

}  // namespace GameFrame::Base
