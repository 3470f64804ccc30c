// AsyncHelper: the cap of eight counted jobs, a ninth caller waiting, and the failure path.
#include "core/async_helper.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <latch>
#include <stdexcept>
#include <thread>

#include "platform/log.hpp"

namespace GameFrame::Base {
namespace {

// Runs real threads through AsyncHelper and watches its counters to check the limit on running
// jobs and the handling of jobs that throw. WaitUntil polls without a time limit, yielding between
// looks. Jobs capture locals of the test by reference, so each test waits for NumThreads to reach
// zero before those locals go away.
void WaitUntil(const std::function<bool()>& condition)
{
    while (!condition()) {
        std::this_thread::yield();
    }
}

TEST(AsyncHelperTest, ANinthJobWaitsUntilOneOfEightEnds)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> started{0};
    for (int i = 0; i < AsyncHelper::MaxThreads; ++i) {
        // Each job gets its own copy of the shared_future, the way several threads may wait on one
        // state.
        AsyncHelper::RunAsync([&, released](bool) {
            ++started;
            released.wait();
        });
    }
    // Only when all the slots are held is the next call certain to find none free.
    WaitUntil([&] { return started == AsyncHelper::MaxThreads; });
    EXPECT_EQ(AsyncHelper::NumThreads(), AsyncHelper::MaxThreads);

    std::atomic<bool> ninthQueued{false};
    std::atomic<bool> ninthRan{false};
    // RunAsync holds its caller at the limit, so the ninth call needs its own thread; on the test
    // thread it would block before release is ever set.
    std::thread caller([&] {
        AsyncHelper::RunAsync([&](bool ok) { ninthRan = ok; });
        ninthQueued = true;
    });
    // The caller either reaches the gate and is held there, or (broken gate) gets through.
    WaitUntil([&] { return AsyncHelper::NumWaiting() == 1 || ninthQueued; });
    EXPECT_FALSE(ninthQueued);
    EXPECT_EQ(AsyncHelper::NumThreads(), AsyncHelper::MaxThreads);

    release.set_value();
    caller.join();
    EXPECT_TRUE(ninthQueued);
    EXPECT_EQ(AsyncHelper::NumWaiting(), 0);
    WaitUntil([&] { return AsyncHelper::NumThreads() == 0; });
    EXPECT_TRUE(ninthRan);
}

TEST(AsyncHelperTest, AThrowingJobIsCalledAgainWithFalseAndStillReleasesItsSlot)
{
    std::string logged;
    std::mutex logLock;
    zs::platform::log::SetSink([&](zs::platform::log::Level, std::string_view line) {
        std::lock_guard hold(logLock);
        logged += line;
    });
    std::atomic<int> failures{0};
    std::atomic<int> done{0};
    // Three times the cap, 24 jobs with eight slots: they can all finish only if a job that throws
    // gives its slot back.
    for (int i = 0; i < 3 * AsyncHelper::MaxThreads; ++i) {
        AsyncHelper::RunAsync([&](bool ok) {
            if (ok) {
                throw std::runtime_error("solver broke");
            }
            ++failures;
            ++done;
        });
    }
    WaitUntil([&] { return done == 3 * AsyncHelper::MaxThreads; });
    WaitUntil([&] { return AsyncHelper::NumThreads() == 0; });
    zs::platform::log::SetSink(nullptr);
    EXPECT_EQ(failures, 3 * AsyncHelper::MaxThreads);
    EXPECT_NE(logged.find("异步方法运行失败"), std::string::npos);
    EXPECT_NE(logged.find("solver broke"), std::string::npos);
}

TEST(AsyncHelperTest, AFailingFailureHandlerDoesNotEndTheProgram)
{
    zs::platform::log::SetSink([](zs::platform::log::Level, std::string_view) {});
    // Throws on the first call and again on the call with false, and throws an int, which a
    // handler for std::exception alone would not catch.
    AsyncHelper::RunAsync([](bool) { throw 42; });
    WaitUntil([&] { return AsyncHelper::NumThreads() == 0; });
    zs::platform::log::SetSink(nullptr);
}

}  // namespace
}  // namespace GameFrame::Base
