// A small pool of worker threads that runs a batch of indexed jobs and waits for all of them.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Zelto::Sudoku {

// Runs body(0) .. body(count - 1), in any order and on any thread, and returns when all ended.
using ParallelFor = std::function<void(std::size_t count, const std::function<void(std::size_t)>& body)>;

// Runs the jobs one after the other on the calling thread.
void RunInline(std::size_t count, const std::function<void(std::size_t)>& body);

class WorkPool {
public:
    // `threads` 0 uses the machine's hardware threads.
    explicit WorkPool(unsigned threads);
    ~WorkPool();
    WorkPool(const WorkPool&) = delete;
    WorkPool& operator=(const WorkPool&) = delete;

    unsigned ThreadCount() const { return static_cast<unsigned>(workers_.size()); }
    void Run(std::size_t count, const std::function<void(std::size_t)>& body);
    ParallelFor AsParallelFor();

private:
    void Work();

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(std::size_t)>* body_ = nullptr;
    std::size_t next_ = 0;
    std::size_t count_ = 0;
    std::size_t finished_ = 0;
    std::size_t batch_ = 0;
    bool stopping_ = false;
};

}  // namespace Zelto::Sudoku
