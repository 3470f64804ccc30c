// WriteBehindStore: one writer thread, a map of pending values, one condition for every change.
#include "platform/store/write_behind_store.hpp"

#include <utility>

namespace zs::platform::store {

// Callers put values in pending_ and one thread drains it into inner_, with mutex_ guarding the
// map, the two flags and lateOutcome_. changed_ works in both directions: it wakes the writer for
// new work and wakes callers waiting for idleness. Direct calls run on the caller's own thread
// once nothing is pending or being written.
WriteBehindStore::WriteBehindStore(std::unique_ptr<KeyValueStore> inner)
    : inner_(std::move(inner)), writer_([this] { Run(); })
{}

WriteBehindStore::~WriteBehindStore()
{
    {
        std::unique_lock lock(mutex_);
        WaitIdle(lock);
        stopping_ = true;
    }
    changed_.notify_all();
    writer_.join();
}

void WriteBehindStore::Run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        if (pending_.empty()) {
            return;  // stopping, and everything written
        }
        // Extracting moves the entry out of the map, so a SetLater for the same key during the
        // write queues a fresh entry and leaves the value being written untouched. begin() is the
        // smallest key.
        auto next = pending_.extract(pending_.begin());
        // Marks the time when the map may be empty but inner_ is still at work without the lock;
        // WaitIdle would otherwise return in the middle of a write.
        writing_ = true;
        lock.unlock();
        Status written = inner_->Set(next.key(), next.mapped());
        lock.lock();
        writing_ = false;
        lateOutcome_ = std::move(written);
        changed_.notify_all();
    }
}

void WriteBehindStore::WaitIdle(std::unique_lock<std::mutex>& lock)
{
    changed_.wait(lock, [this] { return pending_.empty() && !writing_; });
}

Result<WriteTiming> WriteBehindStore::SetLater(std::string_view key, std::string_view value)
{
    {
        std::lock_guard lock(mutex_);
        pending_.insert_or_assign(std::string(key), std::string(value));
    }
    changed_.notify_all();
    return WriteTiming::Behind;
}

void WriteBehindStore::Settle()
{
    std::unique_lock lock(mutex_);
    WaitIdle(lock);
}

std::optional<Status> WriteBehindStore::TakeLateOutcome()
{
    std::lock_guard lock(mutex_);
    return std::exchange(lateOutcome_, std::nullopt);
}

// The lock stays held through each call, so that no handed-over write starts in the middle of it.
Result<std::optional<std::string>> WriteBehindStore::Get(std::string_view key)
{
    std::unique_lock lock(mutex_);
    WaitIdle(lock);
    return inner_->Get(key);
}

Status WriteBehindStore::Set(std::string_view key, std::string_view value)
{
    std::unique_lock lock(mutex_);
    WaitIdle(lock);
    return inner_->Set(key, value);
}

Status WriteBehindStore::Delete(std::string_view key)
{
    std::unique_lock lock(mutex_);
    WaitIdle(lock);
    return inner_->Delete(key);
}

Result<std::vector<std::string>> WriteBehindStore::Keys()
{
    std::unique_lock lock(mutex_);
    WaitIdle(lock);
    return inner_->Keys();
}

}  // namespace zs::platform::store
