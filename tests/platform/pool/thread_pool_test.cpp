// The thread pool and the main-thread completion queue.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/pool/pool.hpp"

namespace zs::platform::pool {
namespace {

// Checks how work leaves the calling thread and how its results come back. Submit returns a
// future, while SubmitThen posts a completion to a CompletionQueue, where it waits until some
// thread calls Drain and then runs on that thread. Shutdown finishes the jobs already queued;
// after it Submit gives an invalid future and SubmitThen gives false.
TEST(ThreadPoolTest, RunsJobsOffTheCallingThreadAndReturnsResults)
{
    ThreadPool pool(4);
    const auto caller = std::this_thread::get_id();
    std::vector<std::future<std::pair<int, bool>>> results;
    for (int i = 0; i < 100; ++i) {
        results.push_back(
            pool.Submit([i, caller] { return std::make_pair(i * i, std::this_thread::get_id() != caller); }));
    }
    for (int i = 0; i < 100; ++i) {
        auto [square, elsewhere] = results[i].get();
        EXPECT_EQ(square, i * i);
        EXPECT_TRUE(elsewhere);
    }
}

TEST(ThreadPoolTest, CompletionsRunOnlyWhenTheMainThreadDrains)
{
    ThreadPool pool(2);
    CompletionQueue queue;
    std::vector<int> delivered;
    std::thread::id deliveredOn;
    ASSERT_TRUE(pool.SubmitThen([] { return std::make_unique<int>(7); }, queue,
                                [&](std::unique_ptr<int> value) {
                                    delivered.push_back(*value);
                                    deliveredOn = std::this_thread::get_id();
                                }));
    bool ran = false;
    ASSERT_TRUE(pool.SubmitThen([] {}, queue, [&] { ran = true; }));
    // Shutdown waits for both jobs, so their completions are certain to be queued by now. Without
    // it, Pending could be read too early.
    pool.Shutdown();
    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(queue.Pending(), 2u);
    EXPECT_EQ(queue.Drain(), 2u);
    EXPECT_EQ(delivered, std::vector<int>{7});
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
    EXPECT_TRUE(ran);
}

TEST(ThreadPoolTest, ShutdownFinishesQueuedJobsThenRefusesNewOnes)
{
    std::atomic<int> done{0};
    // With one thread and a pause in each job, Shutdown is likely to find most of the 20 jobs
    // still waiting.
    ThreadPool pool(1);
    for (int i = 0; i < 20; ++i) {
        (void)pool.Submit([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++done;
        });
    }
    pool.Shutdown();
    EXPECT_EQ(done.load(), 20);
    EXPECT_FALSE(pool.Submit([] { return 1; }).valid());
    CompletionQueue queue;
    EXPECT_FALSE(pool.SubmitThen([] {}, queue, [] {}));
    pool.Shutdown();
}

TEST(CompletionQueueTest, WorkPostedWhileDrainingWaitsForTheNextDrain)
{
    CompletionQueue queue;
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        // Each run posts itself again, so a Drain that also took work added meanwhile would never
        // return. It runs the one entry it found and leaves the new one pending.
        queue.Post(again);
    };
    queue.Post(again);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(queue.Pending(), 1u);
}

}  // namespace
}  // namespace zs::platform::pool
