// WriteBehindStore: handed-over writes land newest-first-wins, in order with the direct operations,
// before the store closes; a failure of one is told once.
#include "platform/store/write_behind_store.hpp"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "platform/store/memory_store.hpp"

namespace zs::platform::store {
namespace {

// A store in memory whose writes can be held at a gate, counted, or refused.
class GatedStore final : public KeyValueStore {
public:
    Result<std::optional<std::string>> Get(std::string_view key) override { return inner_.Get(key); }
    Status Set(std::string_view key, std::string_view value) override
    {
        std::unique_lock lock(mutex_);
        // Counted before the gate, so a write that is still held or is later refused counts as
        // well.
        ++writes;
        // Waiting gives up the mutex, which is what lets Release take it and open the gate while a
        // write is blocked here.
        opened_.wait(lock, [this] { return open_; });
        if (refuse) {
            return Fail(Errc::Io, "database or disk is full");
        }
        return inner_.Set(key, value);
    }
    Status Delete(std::string_view key) override { return inner_.Delete(key); }
    Result<std::vector<std::string>> Keys() override { return inner_.Keys(); }

    // Closes the gate for writes that arrive from now on; one already past the wait is not
    // stopped.
    void Hold()
    {
        std::lock_guard lock(mutex_);
        open_ = false;
    }
    void Release()
    {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        // Notified after the lock is released, so a woken writer does not run straight into a
        // mutex that is still held.
        opened_.notify_all();
    }

    int writes = 0;  // read once the writer is idle
    bool refuse = false;

private:
    MemoryStore inner_;
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = true;
};

TEST(WriteBehindStoreTest, OnlyTheNewestOfTheWritesHandedOverLandsAndReadsWaitForIt)
{
    auto owned = std::make_unique<GatedStore>();
    // The reference is taken before ownership moves into the wrapper, and is good only while the
    // wrapper lives.
    GatedStore& inner = *owned;
    WriteBehindStore store(std::move(owned));
    inner.Hold();
    ASSERT_EQ(store.SetLater("k", "1").Value(), WriteTiming::Behind) << "handing over never waits for the disk";
    ASSERT_TRUE(store.SetLater("k", "2"));
    ASSERT_TRUE(store.SetLater("k", "3"));
    // The gate has to open before the read below: Get waits for the handed-over writes and would
    // otherwise block forever.
    inner.Release();
    EXPECT_EQ(store.Get("k").Value(), "3");
    // The writer may or may not have picked up "1" before "2" and "3" arrived. That gives either
    // "1" and "3", two writes, or "3" alone; "2" has no chance to be written.
    EXPECT_LE(inner.writes, 2) << "a value replaced before its write is never written";

    // A direct write comes after the handed-over ones, never before.
    ASSERT_TRUE(store.SetLater("k", "later"));
    ASSERT_TRUE(store.Set("k", "direct"));
    EXPECT_EQ(store.Get("k").Value(), "direct");
    const auto outcome = store.TakeLateOutcome();
    EXPECT_TRUE(outcome && outcome->Ok());
}

TEST(WriteBehindStoreTest, TheOutcomeOfAWriteHandedOverIsToldOnce)
{
    auto owned = std::make_unique<GatedStore>();
    GatedStore& inner = *owned;
    WriteBehindStore store(std::move(owned));
    ASSERT_TRUE(store.Set("k", "kept"));
    // Set after the direct write has succeeded, so "kept" is what must survive the refusal.
    inner.refuse = true;
    // Handing over succeeds even though the write will fail, because the failure is known only
    // once the write is tried.
    ASSERT_TRUE(store.SetLater("k", "lost"));
    // Waits until the write has been tried; without it the outcome might not be there yet.
    store.Settle();
    const auto outcome = store.TakeLateOutcome();
    ASSERT_TRUE(outcome.has_value());
    ASSERT_FALSE(*outcome);
    EXPECT_EQ(outcome->Code(), Errc::Io);
    EXPECT_FALSE(store.TakeLateOutcome().has_value()) << "told once";
    EXPECT_EQ(store.Get("k").Value(), "kept");
}

// The wrapper owns its inner store and destroys it on closing, so the values have to end up in a
// store outside it to be checked afterwards. Two different keys are used because a newer write
// replaces an older one only under the same key, so both must land.
TEST(WriteBehindStoreTest, ClosingTheStoreFinishesTheWritesHandedOver)
{
    // Writes through to a store that outlives the wrapper.
    class Through final : public KeyValueStore {
    public:
        explicit Through(MemoryStore& target) : target_(target) {}
        Result<std::optional<std::string>> Get(std::string_view key) override { return target_.Get(key); }
        Status Set(std::string_view key, std::string_view value) override { return target_.Set(key, value); }
        Status Delete(std::string_view key) override { return target_.Delete(key); }
        Result<std::vector<std::string>> Keys() override { return target_.Keys(); }

    private:
        MemoryStore& target_;
    };
    MemoryStore kept;
    {
        WriteBehindStore store(std::make_unique<Through>(kept));
        ASSERT_TRUE(store.SetLater("a", "1"));
        ASSERT_TRUE(store.SetLater("b", "2"));
    }
    EXPECT_EQ(kept.Get("a").Value(), "1");
    EXPECT_EQ(kept.Get("b").Value(), "2");
}

}  // namespace
}  // namespace zs::platform::store
